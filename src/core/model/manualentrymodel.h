// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>

#include <QDate>

namespace divoziz {

// The manual draw entry dialog ("Zahlen der Ziehung eingeben"): a date and eight spinners.
// Spinners 1..5 are the numbers (1..54), 7 the key number (0..11); the hidden spinners 6 and 8
// carry the record's spare values through unchanged.
class ManualEntryModel
{
public:
    static constexpr int kNumberMaximum = 54;
    static constexpr int kKeyMaximum = 11;
    // The dialog's texts as designed; the language files do not reach this dialog.
    static constexpr const char16_t* kCaption = u"Zahlen der Ziehung eingeben";
    static constexpr const char16_t* kAbortText = u"Abbrechen";
    static constexpr const char16_t* kOkText = u"OK";

    QDate date() const { return m_date; }
    void setDate(QDate date) { m_date = date; }

    int value(int index) const { return m_values[static_cast<size_t>(index - 1)]; }
    void setValue(int index, int v)
    {
        if (index == 6 || index == 8) {
            m_values[static_cast<size_t>(index - 1)] = std::clamp(v, 0, 255);
            return;
        }
        const int low = index == 7 ? 0 : 1;
        const int high = index == 7 ? kKeyMaximum : kNumberMaximum;
        m_values[static_cast<size_t>(index - 1)] = std::clamp(v, low, high);
    }

private:
    QDate m_date;
    std::array<int, 8> m_values{1, 1, 1, 1, 1, 0, 0, 0};
};

} // namespace divoziz
