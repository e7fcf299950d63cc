/*
 * Keeps one process-wide pointer to the checker, unowned and null until Install sets it.
 */
#include "menu/RemoteGiftCodes.h"

namespace swapline {

namespace {
RemoteGiftCodes* installed = nullptr;
}  // namespace

RemoteGiftCodes* RemoteGiftCodes::Installed() { return installed; }

void RemoteGiftCodes::Install(RemoteGiftCodes* checker) { installed = checker; }

}  // namespace swapline
