// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include <QObject>
#include <QString>

#include "core/model/componenttexts.h"
#include "core/model/uiport.h"

namespace divoziz {

class RandomGenerator;

// The number selection dialog `TForm6` without its window: 54 weighted boxes, the buttons'
// texts and visibility, its status panel and the animated pick. The generator shows the number
// pool in it as a weight list; the row edit of the tip sheet uses it to pick one row.
class NumberSelectionModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBoxes = 54;
    static constexpr int kPicks = 26; // positions of `Tippreihe`
    // Far beyond what clicking can reach; only a hand-made weight list gets there.
    static constexpr qint64 kMaximumPoolSize = 1000000;

    enum class BoxColour
    {
        InfoBackground, // the dialog's normal box colour (the tooltip background)
        Yellow,         // RGB FF FF 00, a number of the row or of the pick
    };
    enum class MouseButton
    {
        Left,
        Right,
        Middle,
    };

    explicit NumberSelectionModel(QObject* parent = nullptr);

    // Box i (1..54) stands for the number i; its weight is the box's hint text.
    bool isChecked(int box) const { return boxAt(box).checked; }
    QString weight(int box) const { return boxAt(box).weight; }
    BoxColour colour(int box) const { return boxAt(box).colour; }
    static QString boxCaption(int box) { return QString::number(box); }
    // The program sets the state; a change runs the click handler as a click does. The
    // handler may uncheck a box it finds at weight 0, but not against the program's wish.
    void setChecked(int box, bool checked);
    void setWeight(int box, const QString& weight);
    void setColour(int box, BoxColour colour);

    // Captions and hints of the dialog's buttons by designer name; the caption of `BitBtn4` is
    // the one below.
    ComponentTexts& texts() { return m_texts; }
    const ComponentTexts& texts() const { return m_texts; }

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // `BitBtn3` "&Rechnen" and `BitBtn4` "&Zufall".
    bool isCalculateVisible() const { return m_calculateVisible; }
    bool isRandomPickVisible() const { return m_randomPickVisible; }
    void setCalculateVisible(bool visible);
    void setRandomPickVisible(bool visible);
    QString randomPickCaption() const { return m_randomPickCaption; }
    void setRandomPickCaption(const QString& caption);
    // Panel 0 of the dialog's status bar.
    QString statusText() const { return m_statusText; }
    // The animated pick's timer: the view ticks randomPickTick() every 25 ms while it runs.
    bool isTimerRunning() const { return m_timerRunning; }
    // The application's hint display, switched on by every box click.
    bool areHintsShown() const { return m_hintsShown; }

    // The click handler of a box: the weight goes up by one, or down with `Minus`; a box whose
    // weight ends at 0 is unchecked.
    void applyClick(int box);
    // A left click of the user: the box toggles, then the click handler runs.
    void toggleByUser(int box);
    // A mouse button goes down on a box: the right button takes a weight point off.
    void pressBox(int box, MouseButton button);
    // The mouse rests on a box, or the box becomes active: its weight shows in the status bar.
    void hoverBox(int box);
    void activateBox(int box);
    // A click on the status bar chooses between adding and taking off weight points.
    void pressStatusBar(MouseButton button);
    // "&Zufall": starts the animated pick, fixes one more number, or ends the pick.
    void advanceRandomPick();
    // One tick of the animated pick: the numbers not yet fixed are drawn again.
    void randomPickTick(RandomGenerator& random);
    // The dialog closes: the animated pick ends.
    void close();

    // Shows the dialog modally through the UI port and closes it afterwards.
    SelectionResult showModal(UiPort& ui);

    // The weight list file: one line per number, the weight of a checked box or empty.
    QByteArray weightListText() const;
    // Applies the lines of a weight list; returns the 1-based number of the first line that is
    // neither empty nor a whole number (nothing is changed then), or 0 when applied.
    int applyWeightList(const QStringList& lines);

    // Fields of the dialog under their own names.
    bool Minus = false;
    int MaxZahl = kBoxes;
    int MaxTipp = 5;
    std::array<int, kPicks + 1> Tippreihe{}; // positions 1..26; index 0 unused
    int Losgeht = 1;
    QString Zufall;
    QString Stopp;

Q_SIGNALS:
    void boxChanged(int box);
    void captionChanged();
    void buttonsChanged();
    void statusTextChanged();
    void timerRunningChanged(bool running);

private:
    struct Box
    {
        bool checked = true;
        QString weight;
        BoxColour colour = BoxColour::InfoBackground;
    };

    const Box& boxAt(int box) const;
    Box& boxAt(int box);
    // Sets the state and, on a change, runs the click handler (which may change it again).
    void changeChecked(int box, bool checked);
    void showWeightStatus(int box);
    void setStatusText(const QString& text);
    void setTimerRunning(bool running);
    // MaxZahl limited to the boxes that exist.
    int boxCount() const;

    std::array<Box, kBoxes> m_boxes;
    ComponentTexts m_texts;
    QString m_caption;
    bool m_calculateVisible = true;
    bool m_randomPickVisible = false;
    QString m_randomPickCaption;
    QString m_statusText;
    bool m_timerRunning = false;
    bool m_hintsShown = false;
};

} // namespace divoziz
