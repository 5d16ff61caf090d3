/*
 * Provides a configurator that only reports its calls, so with it no record type is installed and
 * no reload happens.
 */
#include "backend/storage/data_configurator.hpp"

#include "engine/core/log.hpp"

namespace Zarnik::Tavrin::Data {
namespace {

void LogDummy(std::string_view message) { engine::Log::Error("{}. This is a dummy implementation.", message); }

}  // namespace

void DummyDataConfig::InstallData(Managers::TavrinManager&) { LogDummy("Fake data installation"); }

void DummyDataConfig::OpenCloudSaveSelectAccountPopUp(const Records&, Server::MergeChoice closeCallback) {
    LogDummy("Fake cloud save select account popup");
    // Answered at once, because a merge that never got its choice would stay waiting.
    closeCallback(Server::AccountMergeOption::Cancel);
}

void DummyDataConfig::ReloadGame() { LogDummy("Fake game reload"); }

void DummyDataConfig::OnDataLoaded(bool isReloading) {
    LogDummy(fmt::format("On Data Loaded, isReloading: {}", isReloading ? "True" : "False"));
}

}  // namespace Zarnik::Tavrin::Data
