// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/secretstore.h"

namespace divoziz {

// The desktop's secret store through QtKeychain (the Secret Service over the session bus on
// Linux). Each request waits in a local event loop, so the window stays alive, and gives up
// after a time-out: a keyring that asks for its password gets time for the answer, a store
// that never answers does not hang the program. Nothing ever falls back to a file.
class KeychainSecretStore final : public SecretStore
{
public:
    static constexpr int kTimeoutMs = 60000;

    SecretRead read(const QString& keyPath, const QString& name) override;
    bool write(const QString& keyPath,
               const QString& name,
               const QString& value,
               QString& errorText) override;

    void setTimeout(int ms) { m_timeoutMs = ms; }

private:
    int m_timeoutMs = kTimeoutMs;
};

} // namespace divoziz
