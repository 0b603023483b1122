// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generator/captionfields.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include "core/model/captiongaps.h"

namespace divoziz {

namespace {

// Room left between a field and the text on either side of its gap.
constexpr int kGapMargin = 1;

} // namespace

// The caption becomes this object's parent, so the filter and its field list are deleted together
// with the caption widget.
CaptionFields::CaptionFields(QWidget* caption, std::vector<QWidget*> fields)
    : QObject(caption)
    , m_caption(caption)
{
    int height = 0;
    for (QWidget* field : fields) {
        field->setParent(caption);
        field->show();
        m_fields.emplace_back(field);
        // Each field counts with its size hint capped by its maximum height; a spinner with hint
        // 24 and maximum 20 counts as 20, and the caption is kept at least as high as the tallest
        // such field.
        height = std::max(height, std::min(field->sizeHint().height(), field->maximumHeight()));
    }
    caption->setMinimumHeight(height);
    // The filter is installed before the first layout, so later resizes, font changes and new
    // texts keep the fields in place.
    caption->installEventFilter(this);
    relayout();
}

std::vector<std::pair<qsizetype, qsizetype>> CaptionFields::gaps(const QString& text)
{
    return captionGaps(text);
}

QString CaptionFields::captionText() const
{
    // Check boxes and other buttons give their button text and labels their label text; any other
    // widget gives an empty text, so it has no gaps and every field stands after the text.
    if (auto* button = qobject_cast<QAbstractButton*>(m_caption.data()))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(m_caption.data()))
        return label->text();
    return {};
}

int CaptionFields::textLeft() const
{
    if (auto* box = qobject_cast<QCheckBox*>(m_caption.data())) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        // The style's contents rectangle starts after the check indicator, which is where the
        // caption text begins.
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    }
    if (auto* label = qobject_cast<QLabel*>(m_caption.data()))
        return label->contentsRect().left() + label->margin() + std::max(label->indent(), 0);
    return 0;
}

void CaptionFields::relayout()
{
    // The caption is held by a QPointer and may already be gone; then there is nothing to place.
    if (!m_caption)
        return;
    const QString text = captionText();
    // Kept so that a paint can tell whether the text changed since this layout.
    m_laidOutText = text;
    const QFontMetrics metrics = m_caption->fontMetrics();
    const int left = textLeft();
    const auto found = gaps(text);
    const int height = m_caption->height();
    // Fields without a gap start 4 px after the end of the whole text.
    int after = left + metrics.horizontalAdvance(text) + 4;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        QWidget* field = m_fields[i];
        if (!field)
            continue;
        const int fieldHeight =
            std::min({height, field->sizeHint().height(), field->maximumHeight()});
        // The field is centred vertically; for a caption 24 high and a field 20 high, top is 2.
        const int top = (height - fieldHeight) / 2;
        if (i < found.size()) {
            const auto [start, end] = found[i];
            // The i-th field fills the i-th gap, from the advance of the text before the gap to
            // the advance up to its end, with kGapMargin taken off each side; a gap narrower than
            // two margins gives width 0.
            const int x0 = left + metrics.horizontalAdvance(text.left(start)) + kGapMargin;
            const int x1 = left + metrics.horizontalAdvance(text.left(end)) - kGapMargin;
            field->setGeometry(x0, top, std::max(x1 - x0, 0), fieldHeight);
        } else {
            const int width = field->sizeHint().width();
            // Each field after the text takes its hinted width and the next one starts 4 px
            // further on.
            field->setGeometry(after, top, width, fieldHeight);
            after += width + 4;
        }
    }
}

bool CaptionFields::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_caption) {
        switch (event->type()) {
        // These events change the caption's size, font or text position, so the fields are placed
        // again.
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutRequest:
            relayout();
            break;
        case QEvent::Paint:
            // A new caption (another language) brings its gaps elsewhere.
            if (captionText() != m_laidOutText)
                relayout();
            break;
        default:
            break;
        }
    }
    // Events are never consumed here, so the caption handles them as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace divoziz
