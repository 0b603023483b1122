// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/online/scriptvalues.h"
#include "core/platform/valuestore.h"
#include "keychain/keychainsecretstore.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The keyring path the program's script values are stored under; the migration test below clears
// its item through this same path, so the keychain item for DIVozizText2 lives under it.
const QString kKey = ValueStore::kRunnerKey.toString();
// A non-ASCII letter and spaces, so the round trip shows the keyring returns exactly the UTF-16
// text that was written.
constexpr auto kSecret = u"Pässwort mit Blank";

// Runs only on the private bus of withkeyring.sh: never against the user's own keyring.
class KeyringSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test before any keyring call unless the wrapper script has set up the private
        // bus and marked it in the environment.
        ASSERT_EQ(qgetenv("DIVOZIZ_PRIVATE_KEYRING"), "1")
            << "run through tests/keychain/withkeyring.sh";
        // Gives every keyring call in this fixture a generous limit before it gives up.
        keychain.setTimeout(10000);
    }

    // Google Test builds a new fixture for each test, so each test gets its own store object.
    KeychainSecretStore keychain;
};

TEST_F(KeyringSession, KeepsReplacesAndRemovesAnItem)
{
    QString error;
    // A non-empty value creates the item; on failure the store's error text is shown with the
    // assertion.
    ASSERT_TRUE(keychain.write(kKey, u"DIVozizText2"_s, QString::fromUtf16(kSecret), error))
        << error.toStdString();
    SecretRead read = keychain.read(kKey, u"DIVozizText2"_s);
    EXPECT_EQ(read.status, SecretRead::Status::Found) << read.errorText.toStdString();
    EXPECT_EQ(read.value, QString::fromUtf16(kSecret));
    // Items are told apart by key and name.
    EXPECT_EQ(keychain.read(kKey, u"DIVozizText1"_s).status, SecretRead::Status::NotFound);
    // Same name under another key path: a separate item that was never written.
    EXPECT_EQ(keychain.read(u"\\SOFTWARE\\Zelvane\\DiVoziz"_s, u"DIVozizText2"_s).status,
              SecretRead::Status::NotFound);

    // Writing again under the same key and name replaces the value rather than adding a second
    // item.
    ASSERT_TRUE(keychain.write(kKey, u"DIVozizText2"_s, u"zwei"_s, error));
    EXPECT_EQ(keychain.read(kKey, u"DIVozizText2"_s).value, u"zwei"_s);
    // An empty value deletes the item instead of storing an empty secret.
    ASSERT_TRUE(keychain.write(kKey, u"DIVozizText2"_s, QString(), error));
    EXPECT_EQ(keychain.read(kKey, u"DIVozizText2"_s).status, SecretRead::Status::NotFound);
    // Removing what is not there is no failure.
    EXPECT_TRUE(keychain.write(kKey, u"DIVozizText2"_s, QString(), error));
}

TEST_F(KeyringSession, APlainText2MovesIntoTheKeyring)
{
    QTemporaryDir dir;
    ValueStore store(dir.path());
    {
        StoreKey key = store.openKey(ValueStore::kRunnerKey);
        key.setText(u"DIVozizText2"_s, u"altesGeheimnis"_s);
        // Saving puts text2 in plain form into a file in the temporary folder, as an older
        // configuration would hold it.
        key.save();
    }
    SecretKeeper keeper;
    keeper.setStore(&keychain);
    StoreKey key = store.openKey(ValueStore::kRunnerKey);
    // Reading finds the plain value in the file and returns it as text2.
    ScriptValues values = readScriptValues(key, keeper);
    EXPECT_EQ(values.text2, u"altesGeheimnis"_s);
    // Storing through a keeper backed by the keyring moves text2 there, and afterwards no file
    // under the folder holds it in UTF-8, UTF-16 or Latin-1 form.
    EXPECT_TRUE(storeScriptValues(key, keeper, values));
    EXPECT_TRUE(test::filesContaining(dir.path(), u"altesGeheimnis"_s).isEmpty());

    // A new keeper, so the value read next must come from the keyring rather than from anything
    // the first keeper holds.
    SecretKeeper nextRun;
    nextRun.setStore(&keychain);
    EXPECT_EQ(readScriptValues(store.openKey(ValueStore::kRunnerKey), nextRun).text2,
              u"altesGeheimnis"_s);
    QString error;
    // Removes the moved item so the next run starts without it.
    EXPECT_TRUE(keychain.write(kKey, u"DIVozizText2"_s, QString(), error));
}

// Without a session bus: no store, and the secret in no file, neither ours nor a fallback's.
TEST(NoSessionBus, Text2StaysInThisRunOnly)
{
    ASSERT_TRUE(QDir::homePath().endsWith(u"/nobus-home"_s)) << "run through ctest";
    KeychainSecretStore keychain;
    QString error;
    EXPECT_FALSE(keychain.write(kKey, u"DIVozizText2"_s, u"nurHeute"_s, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(keychain.read(kKey, u"DIVozizText2"_s).status, SecretRead::Status::Unavailable);

    QTemporaryDir dir;
    ValueStore store(dir.path());
    SecretKeeper keeper;
    keeper.setStore(&keychain);
    StoreKey key = store.openKey(ValueStore::kRunnerKey);
    // The last field is text2, the only value here that would go to the secret store.
    const ScriptValues values{u"/s.zps"_s, u"0"_s, u"0"_s, u""_s, u"nurHeute"_s};
    // Storing reports failure because the secret cannot be kept anywhere lasting.
    EXPECT_FALSE(storeScriptValues(key, keeper, values));
    // The keeper still hands back the value for the rest of this run.
    EXPECT_EQ(readScriptValues(key, keeper).text2, u"nurHeute"_s);
    EXPECT_TRUE(test::filesContaining(dir.path(), u"nurHeute"_s).isEmpty());
    // The home folder is scanned too, so no fallback store has written the secret to disk either.
    EXPECT_TRUE(test::filesContaining(QDir::homePath(), u"nurHeute"_s).isEmpty());
}

} // namespace
} // namespace divoziz
