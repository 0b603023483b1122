// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include <QString>

namespace divoziz {

class FormModel;

// The number selection list: 54 boxes, each checked or not, with its weight as text.
class NumberSelectionModel
{
public:
    static constexpr int kNumbers = 54;

    NumberSelectionModel();

    bool isChecked(int number) const { return m_checked[static_cast<size_t>(number - 1)]; }
    void setChecked(int number, bool checked)
    {
        m_checked[static_cast<size_t>(number - 1)] = checked;
    }
    QString weight(int number) const { return m_weights[static_cast<size_t>(number - 1)]; }
    void setWeight(int number, const QString& weight)
    {
        m_weights[static_cast<size_t>(number - 1)] = weight;
    }

private:
    std::array<bool, kNumbers> m_checked{};
    std::array<QString, kNumbers> m_weights;
};

// Shows the pool (positions 1..end) as the list: a number is checked with its count as weight.
void fillFromPool(FormModel& model, const std::vector<int>& positions, int end);
// "&Rechnen": rewrites the pool from the list and returns its end position.
int rebuildPool(FormModel& model, std::vector<int>& positions);

} // namespace divoziz
