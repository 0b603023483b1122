// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generator/numberselectiondialog.h"

#include <exception>

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "core/generator/numberselection.h"
#include "core/model/calculationtexts.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/numberselectionmodel.h"
#include "core/model/uiport.h"
#include "gui/widgets/commandrunner.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// 54 boxes in 9 columns give 6 rows.
constexpr int kColumns = 9;
constexpr int kTimerInterval = 25; // ms, `Timer1`
const QColor kYellow(0xFF, 0xFF, 0x00);

// Any button other than left or right, including none, counts as the middle button.
NumberSelectionModel::MouseButton modelButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return NumberSelectionModel::MouseButton::Left;
    case Qt::RightButton:
        return NumberSelectionModel::MouseButton::Right;
    default:
        return NumberSelectionModel::MouseButton::Middle;
    }
}

QColor boxColour(NumberSelectionModel::BoxColour colour)
{
    if (colour == NumberSelectionModel::BoxColour::Yellow)
        return kYellow;
    // Every colour other than yellow shows the inactive tooltip background.
    return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase);
}

} // namespace

NumberSelectionDialog::NumberSelectionDialog(FormModel& model, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
    , m_dialog(model.numberSelection())
    , m_timer(new QTimer(this))
    , m_result(SelectionResult::Abort)
{
    setObjectName(u"Form6"_s);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A dialog of fixed size, as designed; the status text never widens it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // From top to bottom: the boxes, the button row and the status bar.
    layout->addWidget(createBoxPanel());
    layout->addWidget(createButtonPanel());
    layout->addWidget(createStatusBar());

    // Each designed text is shown once at the start, and later changes arrive by signal; names
    // that match no button are skipped in showText.
    for (const DesignedText& entry : numberSelectionTexts())
        showText(QString::fromUtf16(entry.name));
    connect(
        &m_dialog.texts(), &ComponentTexts::textChanged, this, &NumberSelectionDialog::showText);
    connect(
        &m_dialog.texts(), &ComponentTexts::hintChanged, this, &NumberSelectionDialog::showText);

    // OK, abort and calculate set the result and end the modal loop. The random pick only advances
    // the model and leaves the dialog open.
    connect(m_ok, &QPushButton::clicked, this, [this] { finish(SelectionResult::Ok); });
    connect(m_abort, &QPushButton::clicked, this, [this] { finish(SelectionResult::Abort); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { finish(SelectionResult::Retry); });
    connect(m_randomPick, &QPushButton::clicked, this, [this] { m_dialog.advanceRandomPick(); });
    // Each timer tick rolls the pick with the form model's random source.
    connect(m_timer, &QTimer::timeout, this, [this] { m_dialog.randomPickTick(m_model.random()); });
    m_timer->setInterval(kTimerInterval);

    // All state is the model's; the dialog only redraws what the model reports as changed.
    connect(&m_dialog, &NumberSelectionModel::boxChanged, this, &NumberSelectionDialog::showBox);
    connect(&m_dialog, &NumberSelectionModel::captionChanged, this, [this] {
        setWindowTitle(m_dialog.caption());
    });
    connect(&m_dialog,
            &NumberSelectionModel::buttonsChanged,
            this,
            &NumberSelectionDialog::showButtons);
    connect(&m_dialog,
            &NumberSelectionModel::statusTextChanged,
            this,
            &NumberSelectionDialog::showStatus);
    connect(&m_dialog,
            &NumberSelectionModel::timerRunningChanged,
            this,
            &NumberSelectionDialog::followTimer);

    // The signals report only later changes, so boxes, title, buttons, status and timer are first
    // brought into line with the model as it stands.
    for (int number = 1; number <= NumberSelectionModel::kBoxes; ++number)
        showBox(number);
    setWindowTitle(m_dialog.caption());
    showButtons();
    showStatus();
    followTimer(m_dialog.isTimerRunning());
}

QWidget* NumberSelectionDialog::createBoxPanel()
{
    auto* boxPanel = new QWidget(this);
    auto* grid = new QGridLayout(boxPanel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    for (int number = 1; number <= NumberSelectionModel::kBoxes; ++number) {
        auto* box = new QCheckBox(NumberSelectionModel::boxCaption(number), boxPanel);
        box->setObjectName(u"CheckBox"_s + QString::number(number));
        // Without auto-fill the palette's background colour set in showBox would not be painted.
        box->setAutoFillBackground(true);
        // Tracking makes mouse moves arrive without a pressed button, so hovering a box reaches
        // the model through eventFilter.
        box->setMouseTracking(true);
        box->setMinimumWidth(box->sizeHint().width() + 6);
        box->installEventFilter(this);
        // `clicked` comes only from the user, so the model's own updates in showBox never toggle
        // it back.
        connect(box, &QCheckBox::clicked, this, [this, number] { m_dialog.toggleByUser(number); });
        m_boxes[static_cast<size_t>(number - 1)] = box;
        // Box n sits at row (n−1)/9 and column (n−1)%9; box 10 is at row 1, column 0.
        grid->addWidget(box, (number - 1) / kColumns, (number - 1) % kColumns);
    }
    return boxPanel;
}

QWidget* NumberSelectionDialog::createButtonPanel()
{
    auto* bottom = new QWidget(this);
    bottom->setObjectName(u"Panel1"_s);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(8, 4, 8, 6);
    buttons->setSpacing(6);
    const auto textButton = [bottom](const QString& name, QStyle::StandardPixmap icon) {
        auto* button = new QPushButton(bottom);
        button->setObjectName(name);
        button->setAutoDefault(false);
        // SP_CustomBase means no icon; the random pick button has none. No button is auto-default,
        // so Enter goes to OK, the default.
        if (icon != QStyle::SP_CustomBase)
            button->setIcon(bottom->style()->standardIcon(icon));
        return button;
    };
    m_ok = textButton(u"BitBtn1"_s, QStyle::SP_DialogOkButton);
    m_ok->setDefault(true);
    m_abort = textButton(u"BitBtn2"_s, QStyle::SP_DialogCancelButton);
    m_calculate = textButton(u"BitBtn3"_s, QStyle::SP_BrowserReload);
    m_randomPick = textButton(u"BitBtn4"_s, QStyle::SP_CustomBase);
    const auto pictureButton = [bottom](const QString& name, QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(bottom);
        button->setObjectName(name);
        button->setIcon(bottom->style()->standardIcon(icon));
        button->setAutoRaise(true);
        return button;
    };
    QToolButton* save = pictureButton(u"SpeedButton1"_s, QStyle::SP_DialogSaveButton);
    QToolButton* load = pictureButton(u"SpeedButton2"_s, QStyle::SP_DialogOpenButton);
    // Save and load sit on the left; after the stretch come random pick, calculate, OK and abort.
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addStretch(1);
    buttons->addWidget(m_randomPick);
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_abort);
    connect(save, &QToolButton::clicked, this, [this] { runCommand(m_model, &saveWeightList); });
    connect(load, &QToolButton::clicked, this, [this] { runCommand(m_model, &loadWeightList); });
    return bottom;
}

QStatusBar* NumberSelectionDialog::createStatusBar()
{
    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(u"StatusBar1"_s);
    statusBar->setSizeGripEnabled(false);
    m_status = new QLabel(statusBar);
    m_status->setObjectName(u"StatusPanel0"_s);
    // Plain text keeps the status from being read as markup. The ignored horizontal policy lets a
    // long status be cut off instead of asking for more width.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar->addWidget(m_status, 1);
    // Presses on the bar and on its label both reach eventFilter.
    statusBar->installEventFilter(this);
    m_status->installEventFilter(this);
    return statusBar;
}

SelectionResult NumberSelectionDialog::run(QWidget* over)
{
    // Closing by the title bar or Escape never calls finish, so the result is reset to Abort
    // before each run.
    m_result = SelectionResult::Abort;
    if (over) {
        // The size is settled first so that the centred rectangle has the dialog's final size.
        adjustSize();
        QRect frame = rect();
        frame.moveCenter(over->frameGeometry().center());
        move(frame.topLeft());
    }
    exec();
    return m_result;
}

void NumberSelectionDialog::finish(SelectionResult result)
{
    m_result = result;
    // Only Abort rejects; OK and Retry both accept, so callers tell them apart by the returned
    // result.
    done(result == SelectionResult::Abort ? QDialog::Rejected : QDialog::Accepted);
}

void NumberSelectionDialog::showBox(int number)
{
    QCheckBox* box = this->box(number);
    {
        // The blocker keeps the model's own state from being sent back out as a signal of the box.
        const QSignalBlocker blocker(box);
        box->setChecked(m_dialog.isChecked(number));
    }
    // The tooltip of each box shows its weight as the model gives it.
    box->setToolTip(m_dialog.weight(number));
    QPalette palette = box->palette();
    // The background role is the colour painted because auto-fill is on.
    palette.setColor(box->backgroundRole(), boxColour(m_dialog.colour(number)));
    box->setPalette(palette);
}

void NumberSelectionDialog::showButtons()
{
    m_calculate->setVisible(m_dialog.isCalculateVisible());
    m_randomPick->setVisible(m_dialog.isRandomPickVisible());
    m_randomPick->setText(m_dialog.randomPickCaption());
}

void NumberSelectionDialog::showText(const QString& name)
{
    // The caption of `BitBtn4` follows the animated pick; showButtons() shows it.
    auto* button = findChild<QAbstractButton*>(name);
    if (!button)
        return;
    if (button != m_randomPick)
        button->setText(m_dialog.texts().text(name));
    button->setToolTip(m_dialog.texts().hint(name));
}

void NumberSelectionDialog::showStatus()
{
    m_status->setText(m_dialog.statusText());
}

void NumberSelectionDialog::followTimer(bool running)
{
    // The model decides when the animated pick runs; the dialog's timer only follows it.
    if (running)
        m_timer->start();
    else
        m_timer->stop();
}

int NumberSelectionDialog::boxNumber(QObject* object) const
{
    // A watched object that is not a box, such as the status bar or its label, gives 0.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i] == object)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool NumberSelectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only presses and moves are handled here; all other events go straight on.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A non-zero number means the event is on a box.
    if (const int number = boxNumber(watched)) {
        if (type == QEvent::MouseMove) {
            m_dialog.hoverBox(number);
        } else {
            m_dialog.activateBox(number);
            // A right press takes one weight point off; the box itself ignores that button.
            m_dialog.pressBox(number, modelButton(mouse->button()));
        }
    } else if (type == QEvent::MouseButtonPress) {
        // Apart from the boxes, this filter is installed only on the status bar and its label, so
        // any other press is a press on the status panel.
        m_dialog.pressStatusBar(modelButton(mouse->button()));
    }
    // The event is not consumed, so a left press still goes on to the box and its click toggles
    // it.
    return QDialog::eventFilter(watched, event);
}

} // namespace divoziz
