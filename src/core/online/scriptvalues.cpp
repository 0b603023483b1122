// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/scriptvalues.h"

#include "core/platform/secretstore.h"
#include "core/platform/storekey.h"

namespace divoziz {

namespace {

QString text(const StoreKey& key, const char16_t* name)
{
    return key.text(QStringView(name)).value_or(QString());
}

// A plain TEXT2 of an earlier version; a protected value of another platform is binary and
// cannot be read here.
QString plainText2(const StoreKey& key)
{
    const RegistryValue* value = key.find(runnerkey::kText2);
    return value && value->type() == RegistryType::Text ? value->toText() : QString();
}

} // namespace

ScriptValues readScriptValues(const StoreKey& key, SecretKeeper& secrets)
{
    ScriptValues values;
    values.script = text(key, runnerkey::kScript);
    values.zahl1 = text(key, runnerkey::kZahl1);
    values.zahl2 = text(key, runnerkey::kZahl2);
    values.text1 = text(key, runnerkey::kText1);
    values.text2 = secrets.read(key.keyPath(), QString::fromUtf16(runnerkey::kText2))
                       .value_or(plainText2(key));
    return values;
}

bool storeScriptValues(StoreKey& key, SecretKeeper& secrets, const ScriptValues& values)
{
    key.setText(QString::fromUtf16(runnerkey::kScript), values.script);
    key.setText(QString::fromUtf16(runnerkey::kZahl1), values.zahl1);
    key.setText(QString::fromUtf16(runnerkey::kZahl2), values.zahl2);
    key.setText(QString::fromUtf16(runnerkey::kText1), values.text1);
    const bool kept =
        secrets.write(key.keyPath(), QString::fromUtf16(runnerkey::kText2), values.text2);
    // Without the secret store a plain value from before stays where it is: removing it would
    // lose it, and TEXT2 itself is never written to the file.
    if (kept)
        key.remove(runnerkey::kText2);
    key.save();
    return kept;
}

} // namespace divoziz
