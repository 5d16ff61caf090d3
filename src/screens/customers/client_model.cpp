/*
 * Dresses a figure and walks it in and out by tweens on its local position and rotation.
 * `StepUpTo` ends no earlier tweens, so a figure that may still be walking has to go through
 * `WaitAt` first; `LeaveFor` and `WaitAt` clear them themselves.
 */
#include "screens/customers/client_model.hpp"

#include "engine/core/random.hpp"
#include "engine/motion/animator.hpp"
#include "engine/scene/object.hpp"

#include <cmath>

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.2F;

void ShowRandomChild(const Object& parent) {
    parent.Child(Service<Random>().Range(0, parent.ChildCount()))->SetActive(true);
}

}  // namespace

DESCRIBE(ClientModel) { FIELDS(m_animator, m_bodyParent, m_faceParent, m_locker, m_monay); }

void ClientModel::OnWake() {
    // Taken before any walk turns the figure, since `StepUpTo` comes back to these angles.
    _restAngles = GetObject().LocalEuler();
    Undress();
}

void ClientModel::Undress() {
    for (const Handle<Object>& body : m_bodyParent->Children()) body->SetActive(false);
    for (const Handle<Object>& face : m_faceParent->Children()) face->SetActive(false);
    m_locker->SetActive(false);
    m_monay->SetActive(false);
}

void ClientModel::ShuffleCharacter(bool isVip) {
    // Otherwise the last customer's body and face could stay on beneath the new ones.
    Undress();
    ShowRandomChild(*m_bodyParent);
    ShowRandomChild(*m_faceParent);
    m_locker->SetActive(isVip);
    m_monay->SetActive(!isVip);
    m_animator->SetBool("IsVIP", isVip);
    m_animator->SetTrigger("Start");
}

Vec3 ClientModel::Heading(Vec3 position) const {
    // A figure looks along its -z.
    const Vec3 behind = GetObject().LocalPosition() - position;
    // Only the turn about y counts. Going from x 5 to x 0 gives `behind.x` = 5 and `atan2(5, 0)`,
    // which is 90 degrees.
    return {0, glm::degrees(std::atan2(behind.x, behind.z)), 0};
}

void ClientModel::StepUpTo(Vec3 position, float seconds) {
    GetObject().SetLocalEuler(Heading(position));
    TweenLocalPosition(GetObject(), position, seconds);
    // Timed to end with the walk: in a walk of 0.5 s it starts after 0.3 s. A walk should
    // therefore last no less than `kTurnSeconds`.
    TweenLocalRotation(GetObject(), _restAngles, kTurnSeconds).SetDelay(seconds - kTurnSeconds);
}

Tween ClientModel::LeaveFor(Vec3 position, float seconds) {
    // A step up cut short may still have its delayed turn pending, which would twist the figure
    // back as it leaves.
    KillTweens(GetObject());
    m_animator->SetTrigger("Walk");
    TweenLocalRotation(GetObject(), Heading(position), kTurnSeconds);
    return TweenLocalPosition(GetObject(), position, seconds).SetEase(Ease::InSine);
}

void ClientModel::WaitAt(Vec3 position) {
    KillTweens(GetObject());
    GetObject().SetLocalPosition(position);
    Undress();
}
