// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace divoziz {

// Places input fields into the gaps of a one-line caption, as in "Tipp darf keinen [3]er aus
// den letzten [20] Ziehungen sein": a run of three or more blanks in the caption is a gap,
// and the fields fill the gaps in order. The fields become children of the caption widget (a
// check box or a label) and follow its text, font and size; a field without a gap of its own
// stands after the text.
class CaptionFields : public QObject
{
    Q_OBJECT

public:
    CaptionFields(QWidget* caption, std::vector<QWidget*> fields);

    // Places the fields for the caption's current text.
    void relayout();

    // The gaps of a caption as [start, end) character ranges.
    static std::vector<std::pair<qsizetype, qsizetype>> gaps(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString captionText() const;
    // Left edge of the caption's text in the caption widget's coordinates.
    int textLeft() const;

    QPointer<QWidget> m_caption;
    std::vector<QPointer<QWidget>> m_fields;
    QString m_laidOutText;
};

} // namespace divoziz
