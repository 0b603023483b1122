// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

// Texts of this program that the message table has no line for, kept in one place.
namespace notices {

QString downloadUnavailable();
QString incompleteRecordIgnored(qint64 bytes);
QString dateBeforeMinimum();
QString notAWholeNumber(const QString& text);
QString cannotWriteFile(const QString& path, const QString& reason);

} // namespace notices
} // namespace divoziz
