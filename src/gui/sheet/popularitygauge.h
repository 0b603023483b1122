// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QWidget>

namespace divoziz {

// The popularity of a tip row as a small bar beside its hits: its length the score (0..100),
// green while few others are likely to play the row, then orange, then red; nothing for a row
// without a score. It is drawn to the widget's size, so it grows with a scaled page.
class PopularityGauge : public QWidget
{
    Q_OBJECT

public:
    explicit PopularityGauge(QWidget* parent = nullptr);

    std::optional<int> score() const { return m_score; }
    void setScore(std::optional<int> score);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> m_score;
};

} // namespace divoziz
