// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/numberselectionmodel.h"

#include <algorithm>
#include <stdexcept>

#include "core/model/calculationtexts.h"
#include "core/model/randomgenerator.h"
#include "core/platform/integertext.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

NumberSelectionModel::NumberSelectionModel(QObject* parent)
    : QObject(parent)
    , m_texts(numberSelectionTexts())
    , m_caption(u"Welche Zahlen für die Berechnung"_s)
    , m_randomPickCaption(u"&Zufall"_s)
{}

// Box numbers 1..54 map to array index box − 1, so box 54 is m_boxes[53]; 0 or 55 throws
// std::out_of_range instead of reading past the array.
const NumberSelectionModel::Box& NumberSelectionModel::boxAt(int box) const
{
    if (box < 1 || box > kBoxes)
        throw std::out_of_range("number box out of range");
    return m_boxes[static_cast<size_t>(box - 1)];
}

NumberSelectionModel::Box& NumberSelectionModel::boxAt(int box)
{
    if (box < 1 || box > kBoxes)
        throw std::out_of_range("number box out of range");
    return m_boxes[static_cast<size_t>(box - 1)];
}

int NumberSelectionModel::boxCount() const
{
    // MaxZahl 49 gives 49, 60 gives 54 and a negative value gives 0, so loops over boxes never
    // index past the array.
    return std::clamp(MaxZahl, 0, kBoxes);
}

void NumberSelectionModel::changeChecked(int box, bool checked)
{
    Box& b = boxAt(box);
    if (b.checked == checked)
        return;
    b.checked = checked;
    Q_EMIT boxChanged(box);
    // Example with Minus set and weight "0": checking makes the weight -1, then "0", and the
    // nested changeChecked(false) unchecks; its own applyClick finds the box unchecked at weight 0
    // and calls changeChecked(false), which returns at once and ends the recursion.
    applyClick(box);
}

void NumberSelectionModel::setChecked(int box, bool checked)
{
    changeChecked(box, checked);
    // The click handler unchecks a box whose weight ends at 0 (with `Minus` set, or after a
    // negative weight). A box the program checks must stay checked, or the dialog would hide
    // a number of the pool or of the row.
    Box& b = boxAt(box);
    if (b.checked != checked) {
        b.checked = checked;
        Q_EMIT boxChanged(box);
    }
}

void NumberSelectionModel::setWeight(int box, const QString& weight)
{
    Box& b = boxAt(box);
    if (b.weight == weight)
        return;
    b.weight = weight;
    Q_EMIT boxChanged(box);
}

void NumberSelectionModel::setColour(int box, BoxColour colour)
{
    Box& b = boxAt(box);
    if (b.colour == colour)
        return;
    b.colour = colour;
    Q_EMIT boxChanged(box);
}

void NumberSelectionModel::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged();
}

void NumberSelectionModel::setCalculateVisible(bool visible)
{
    if (m_calculateVisible == visible)
        return;
    m_calculateVisible = visible;
    Q_EMIT buttonsChanged();
}

void NumberSelectionModel::setRandomPickVisible(bool visible)
{
    if (m_randomPickVisible == visible)
        return;
    m_randomPickVisible = visible;
    Q_EMIT buttonsChanged();
}

void NumberSelectionModel::setRandomPickCaption(const QString& caption)
{
    if (m_randomPickCaption == caption)
        return;
    m_randomPickCaption = caption;
    Q_EMIT buttonsChanged();
}

void NumberSelectionModel::setStatusText(const QString& text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    Q_EMIT statusTextChanged();
}

void NumberSelectionModel::setTimerRunning(bool running)
{
    if (m_timerRunning == running)
        return;
    m_timerRunning = running;
    Q_EMIT timerRunningChanged(running);
}

void NumberSelectionModel::showWeightStatus(int box)
{
    setStatusText(u"Die Zahl "_s + boxCaption(box) + u" geht mit der Gewichtung "_s + weight(box) +
                  u" in die Berechnung ein"_s);
}

void NumberSelectionModel::applyClick(int box)
{
    const qint32 delta = Minus ? -1 : 1;
    std::optional<int> value = parseInteger(weight(box));
    // Only a checked box gains or loses a point; an unchecked one keeps its weight unless it is
    // unreadable or negative.
    if (value && isChecked(box)) {
        // A weight is a 32-bit number; one point past either end wraps round instead of
        // overflowing, and the check below then resets a negative weight to 0.
        value = static_cast<qint32>(static_cast<quint32>(*value) + static_cast<quint32>(delta));
        setWeight(box, QString::number(*value));
    }
    // A weight parseInteger rejects is reset to "0" as well, which then unchecks the box below.
    if (!value || *value < 0)
        setWeight(box, u"0"_s);
    if (weight(box) == u"0"_s)
        changeChecked(box, false);
    // Once set, the flag is never cleared by this class.
    m_hintsShown = true;
    showWeightStatus(box);
}

void NumberSelectionModel::toggleByUser(int box)
{
    changeChecked(box, !isChecked(box));
}

void NumberSelectionModel::pressBox(int box, MouseButton button)
{
    // The right button sets Minus and takes the point off at once; left and middle only clear
    // Minus, leaving the adding to the click that follows.
    if (button == MouseButton::Right) {
        Minus = true;
        applyClick(box);
    } else {
        Minus = false;
    }
}

void NumberSelectionModel::hoverBox(int box)
{
    showWeightStatus(box);
}

void NumberSelectionModel::activateBox(int box)
{
    showWeightStatus(box);
}

void NumberSelectionModel::pressStatusBar(MouseButton button)
{
    Minus = button == MouseButton::Right;
}

QByteArray NumberSelectionModel::weightListText() const
{
    QStringList lines;
    for (int box = 1; box <= boxCount(); ++box) {
        // One line per counted box, e.g. 49 lines for MaxZahl 49; a checked box with no weight yet
        // writes "1".
        if (!isChecked(box))
            lines.append(QString());
        else
            lines.append(weight(box).isEmpty() ? u"1"_s : weight(box));
    }
    return crlfText(lines);
}

int NumberSelectionModel::applyWeightList(const QStringList& lines)
{
    const auto lineOf = [&lines](int box) {
        // Missing lines read as empty, so a short list unchecks the remaining boxes; lines past
        // boxCount() are ignored.
        return box <= lines.size() ? lines[box - 1] : QString();
    };
    for (int box = 1; box <= boxCount(); ++box) {
        const QString line = lineOf(box);
        if (!line.isEmpty() && !parseInteger(line))
            return box;
    }
    for (int box = 1; box <= boxCount(); ++box) {
        const QString line = lineOf(box);
        // Checking before setting the weight matters: setChecked runs the click handler, which
        // adds a point to the old weight, and setWeight then overwrites it; in the other order a
        // loaded 5 would become 6.
        setChecked(box, !line.isEmpty());
        setWeight(box, line.isEmpty() ? u"1"_s : line);
    }
    return 0;
}

void NumberSelectionModel::advanceRandomPick()
{
    // With MaxTipp 5: the first press starts at position 1, the next four raise Losgeht to 5, and
    // the sixth stops the pick with the last draw standing.
    if (!m_timerRunning) {
        setTimerRunning(true);
        for (int box = 1; box <= boxCount(); ++box) {
            setChecked(box, false);
            setColour(box, BoxColour::InfoBackground);
        }
        Tippreihe.fill(0);
        Losgeht = 1;
    } else if (Losgeht < MaxTipp) {
        ++Losgeht;
    } else {
        setTimerRunning(false);
        setRandomPickCaption(Zufall);
        Losgeht = 1;
    }
}

void NumberSelectionModel::randomPickTick(RandomGenerator& random)
{
    if (!m_timerRunning)
        return;
    const int boxes = boxCount();
    setRandomPickCaption(QString::number(Losgeht) + u' ' + Stopp);
    for (int box = 1; box <= boxes; ++box) {
        setChecked(box, false);
        setColour(box, BoxColour::InfoBackground);
    }
    // Never more picks than `Tippreihe` holds or than there are boxes to pick from.
    const int last = std::min({MaxTipp, kPicks, boxes});
    // Positions below Losgeht were fixed by earlier presses and are shown again from Tippreihe;
    // e.g. Losgeht 3 keeps positions 1 and 2 and redraws 3 to 5.
    for (int i = 1; i < Losgeht && i <= last; ++i) {
        const int fixed = Tippreihe[static_cast<size_t>(i)];
        if (fixed >= 1 && fixed <= boxes) {
            setChecked(fixed, true);
            setColour(fixed, BoxColour::Yellow);
        }
    }
    for (int i = std::max(Losgeht, 1); i <= last; ++i) {
        int pick = 0;
        // Redraws until it hits an unchecked box; one remains because last never exceeds the box
        // count, and each retry takes another value from the shared generator.
        do {
            pick = random.nextBelow(boxes) + 1;
            Tippreihe[static_cast<size_t>(i)] = pick;
        } while (isChecked(pick));
        setChecked(pick, true);
        setColour(pick, BoxColour::Yellow);
    }
}

void NumberSelectionModel::close()
{
    // The boxes keep the last pick; only the timer, caption and position are reset.
    setTimerRunning(false);
    setRandomPickCaption(Zufall);
    Losgeht = 1;
}

SelectionResult NumberSelectionModel::showModal(UiPort& ui)
{
    // Closing after the dialog returns stops any pick still running when it was dismissed.
    const SelectionResult result = ui.numberSelection(*this);
    close();
    return result;
}

} // namespace divoziz
