// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the program's key again and again from a process of its own, so a test can run two of
// them at once against one configuration folder.
#include <cstdio>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>

#include "core/platform/commanderror.h"
#include "core/platform/integertext.h"
#include "core/platform/valuestore.h"

using namespace Qt::StringLiterals;
using namespace divoziz;

// Arguments: configuration folder, value name prefix, number of saves. Save i sets the value
// prefix + i to i and removes prefix + "-gone" + i, which the test wrote before. A short random
// pause between saves lets the other program's saves fall anywhere between this one's reading
// and writing, as two programs closing at once do, without one holding the lock all the time.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    const ValueStore store(args[1]);
    const QString& prefix = args[2];
    const int count = toInteger(args[3]);
    try {
        for (int i = 0; i < count; ++i) {
            StoreKey key = store.openKey(ValueStore::kProgramKey);
            key.setInteger(prefix + QString::number(i), i);
            key.remove(prefix + u"-gone"_s + QString::number(i));
            key.save();
            QThread::msleep(QRandomGenerator::global()->bounded(10u));
        }
    } catch (const CommandError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
