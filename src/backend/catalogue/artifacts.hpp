/*
 * Declares the bodies for generating, linking, minting and syncing Keepbreak artifacts. The
 * generate, link and sync replies return the owned artifacts, while the mint reply gives only a
 * status and a transaction hash. A mint request names its artifact by `artifact_id`, and
 * WALLET_NOT_LINKED is among the mint results, so linking belongs before minting.
 */
#pragma once

#include "backend/wire/schema.hpp"

// Keepbreak: collectible artifacts that the server generates and mints to a linked wallet.
namespace Tavrin {

MESSAGE(ApiKeepbreakImageProperties, (Int32, animal), (Int32, frame), (Int32, item));

MESSAGE(ApiKeepbreakArtifactProperty, (Int32, percent), (Int32, property_type), (Int32, value));

// `fq_tn` is an identifier of the server's that the client only carries.
MESSAGE(ApiKeepbreakArtifact,
        (String, artifact_id),
        (String, fq_tn),
        (Optional<ApiKeepbreakImageProperties>, image_properties),
        (String, name),
        (RecordList<ApiKeepbreakArtifactProperty>, properties),
        (String, tx_hash));

// POST /v2/keepbreak/generate_artifact
MESSAGE(ApiKeepbreakArtifactGenerateRequest);

// COOL_DOWN goes with `seconds_until_next_generate` in the reply below.
ENUMERATION(KeepbreakArtifactGenerateResponseGenerateArtifactStatus, SUCCESS, COOL_DOWN, UNKNOWN_FAILURE);

// The new artifact is Optional, so a reply can leave it out and still list the owned ones.
MESSAGE(ApiKeepbreakArtifactGenerateResponse,
        (Optional<ApiKeepbreakArtifact>, newly_generated_artifact),
        (RecordList<ApiKeepbreakArtifact>, owned_artifacts),
        (Int32, seconds_until_next_generate),
        (KeepbreakArtifactGenerateResponseGenerateArtifactStatus, status));

// POST /v2/keepbreak/link_address
MESSAGE(ApiKeepbreakAddressLinkRequest, (String, wallet_address));

ENUMERATION(KeepbreakAddressLinkResponseLinkAddressStatus,
            SUCCESS,
            USER_ALREADY_LINKED,
            INVALID_ADDRESS,
            UNKNOWN_FAILURE);

// The address is called `linked_wallet` here but `linked_address` in the sync reply.
MESSAGE(ApiKeepbreakAddressLinkResponse,
        (String, linked_wallet),
        (RecordList<ApiKeepbreakArtifact>, owned_artifacts),
        (KeepbreakAddressLinkResponseLinkAddressStatus, status));

// POST /v2/keepbreak/mint_artifact
MESSAGE(ApiKeepbreakArtifactMintRequest, (String, artifact_id));

// UNKNOWN_FAILURE is not the last value here, unlike in the two enumerations above.
ENUMERATION(KeepbreakArtifactMintResponseMintArtifactStatus,
            SUCCESS,
            ARTIFACT_ID_UNKNOWN,
            WALLET_NOT_LINKED,
            UNKNOWN_FAILURE,
            ALREADY_MINTED);

// The reply does not repeat the artifact's id, so the caller has to remember which one it asked
// for.
MESSAGE(ApiKeepbreakArtifactMintResponse, (KeepbreakArtifactMintResponseMintArtifactStatus, status), (String, tx_hash));

// POST /v2/keepbreak/sync_artifact
MESSAGE(ApiKeepbreakArtifactSyncRequest);

MESSAGE(ApiKeepbreakArtifactSyncResponse,
        (String, linked_address),
        (RecordList<ApiKeepbreakArtifact>, owned_artifacts));

}  // namespace Tavrin
