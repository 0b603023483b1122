// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/scriptchoicemodel.h"

namespace divoziz {

class SecretKeeper;
class StoreKey;

// The runner's key: its folder, written by the runner's installer and only read here, and the
// values of the script dialog, stored as texts beside it.
namespace runnerkey {

inline constexpr auto kPath = u"Path";
inline constexpr auto kScript = u"DIVozizScript";
inline constexpr auto kZahl1 = u"DIVozizZahl1";
inline constexpr auto kZahl2 = u"DIVozizZahl2";
inline constexpr auto kText1 = u"DIVozizText1";
// Kept in the secret store under this name; a plain text of this name in the key is a value
// from before the secret store, read until the secret store takes it over.
inline constexpr auto kText2 = u"DIVozizText2";

} // namespace runnerkey

// The dialog values of the key; a missing value is the empty text. TEXT2 comes from the secret
// keeper, else from a plain value left in the key. Throws ValueTypeError for a value that is
// not a text.
ScriptValues readScriptValues(const StoreKey& key, SecretKeeper& secrets);

// Stores the values and saves the key. TEXT2 goes to the secret keeper only; once the secret
// store holds it, a plain TEXT2 is removed from the key. Returns whether the secret store took
// TEXT2 (when not, it is kept for this run only). Throws CommandError when the key cannot be
// saved.
bool storeScriptValues(StoreKey& key, SecretKeeper& secrets, const ScriptValues& values);

} // namespace divoziz
