#pragma once

#include "engine/core/reflect.hpp"

/// A customer, and the job that they offer.
struct Client {
    /// An id of the main level table.
    int Level = 1;
    bool IsVIP = false;
    /// What a full truck pays.
    int Cash = 0;
    int ItemCount = 0;

    RECORD(Client, Level, IsVIP, Cash, ItemCount)
};

/// A random job of the main level table. Without a usable table it logs an error and offers the first level, which
/// the puzzle then generates.
Client DrawClient(bool isVip);

/// Keeps the job on offer across a visit to the home: replaces it with the saved one if that was asked for, or else
/// saves it. Being a VIP is not kept.
void RestoreOrSaveClient(Client& client);
/// Has the next `RestoreOrSaveClient` restore.
void AskForSavedClient();
