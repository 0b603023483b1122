// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/desktopui.h"

#include <algorithm>

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSoundEffect>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

#include "core/shell/programidentity.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Room in a title bar beside its text: the window's icon and the buttons of the title bar.
constexpr int kTitleBarRoom = 120;

} // namespace

int DesktopUi::titleWidth(const QWidget& box, const QString& title)
{
    const int width = box.fontMetrics().horizontalAdvance(title) + kTitleBarRoom;
    const QScreen* screen = box.screen();
    return screen ? std::min(width, screen->availableGeometry().width()) : width;
}

namespace {

// Qt's own file dialog, sized for its font: the detail columns (size, type, date) as wide as
// their contents, the name taking the rest.
void fitFileDialog(QFileDialog& dialog)
{
    const QFontMetrics metrics = dialog.fontMetrics();
    QSize size(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 30);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    if (auto* details = dialog.findChild<QTreeView*>(u"treeView"_s)) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

} // namespace

DesktopUi::DesktopUi(QWidget* parent)
    : m_parent(parent)
{}

DesktopUi::~DesktopUi()
{
    setBusy(false);
    delete m_sound;
}

void DesktopUi::showMessage(const QString& text)
{
    if (!m_interactive) {
        qWarning().noquote() << text;
        return;
    }
    QMessageBox::information(m_parent, QString::fromUtf16(kProgramTitle), text);
}

void DesktopUi::showError(const QString& text)
{
    if (!m_interactive) {
        qWarning().noquote() << text;
        return;
    }
    QMessageBox::critical(m_parent, QString::fromUtf16(kProgramTitle), text);
}

bool DesktopUi::askYesNo(const QString& caption, const QString& text)
{
    if (!m_interactive)
        return false;
    QMessageBox box(
        QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // A message box sizes itself to its text: the layout keeps it wide enough for its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(
                          titleWidth(box, caption), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(),
                      0,
                      1,
                      grid->columnCount());
    return box.exec() == QMessageBox::Yes;
}

std::unique_ptr<QInputDialog> DesktopUi::createInputBox(QWidget* parent,
                                                        const QString& caption,
                                                        const QString& prompt,
                                                        const QString& preset)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setObjectName(u"inputBox"_s);
    box->setWindowTitle(caption);
    box->setInputMode(QInputDialog::TextInput);
    // The question often stands in the title alone, which a title bar cuts: above the field
    // too, where the prompt says less.
    QString question = prompt;
    if (prompt.isEmpty())
        question = caption;
    else if (prompt.size() < caption.size())
        question = caption + u'\n' + prompt;
    box->setLabelText(question);
    box->setTextValue(preset);
    // The box's layout sets its least size: the question's line holds the title's width.
    if (auto* label = box->findChild<QLabel*>()) {
        label->setObjectName(u"inputBoxQuestion"_s);
        const QStyle* style = box->style();
        const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                            style->pixelMetric(QStyle::PM_LayoutRightMargin);
        label->setMinimumWidth(titleWidth(*box, caption) - margins);
    }
    return box;
}

QString DesktopUi::inputBox(const QString& caption, const QString& prompt, const QString& preset)
{
    if (!m_interactive)
        return preset;
    const std::unique_ptr<QInputDialog> box = createInputBox(m_parent, caption, prompt, preset);
    if (box->exec() != QDialog::Accepted)
        return preset;
    return box->textValue();
}

QString DesktopUi::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + u" ("_s + QString(parts[i + 1]).replace(u';', u' ') + u')');
    return filters.join(u";;"_s);
}

std::optional<QString> DesktopUi::saveFileName(const FileDialogRequest& request)
{
    if (!m_interactive)
        return std::nullopt;
    QFileDialog dialog(m_parent, QString(), request.initialPath, qtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Every file the program saves is replaced without a question: a tip file, an export.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(QFileInfo(request.initialPath).fileName());
    fitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> DesktopUi::openFileName(const FileDialogRequest& request)
{
    if (!m_interactive)
        return std::nullopt;
    QFileDialog dialog(m_parent, QString(), request.initialPath, qtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    fitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QUrl DesktopUi::shellUrl(const QString& target)
{
    // A path stays a path: read as an address, "h1/Tipp.txt" would become a host name.
    const QFileInfo file(target);
    if (file.isAbsolute() || file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    return QUrl::fromUserInput(target);
}

bool DesktopUi::openWithShell(const QString& target)
{
    if (!m_interactive)
        return false;
    return QDesktopServices::openUrl(shellUrl(target));
}

bool DesktopUi::startProcess(const QString& program, const QStringList& arguments)
{
    if (!m_interactive)
        return false;
    return QProcess::startDetached(program, arguments);
}

void DesktopUi::playSound(const QString& file)
{
    if (!QFileInfo::exists(file))
        return;
    // The command goes on at once; the sound starts from the event loop.
    QTimer::singleShot(0, &m_soundContext, [this, file] {
        if (!m_sound)
            m_sound = new QSoundEffect();
        const QUrl source = QUrl::fromLocalFile(file);
        if (m_sound->source() != source)
            m_sound->setSource(source);
        // A later winning row starts the sound again from its beginning.
        m_sound->stop();
        m_sound->play();
    });
}

void DesktopUi::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void DesktopUi::setActivePage(Page page)
{
    if (onActivePage)
        onActivePage(page);
}

void DesktopUi::repaint()
{
    if (m_parent)
        m_parent->repaint();
}

void DesktopUi::processEvents()
{
    QApplication::processEvents();
}

void DesktopUi::runLater(int delayMs, std::function<void()> action)
{
    QTimer::singleShot(delayMs, &m_laterContext, std::move(action));
}

bool DesktopUi::manualEntry(ManualEntryModel& dialog)
{
    return m_interactive && onManualEntry ? onManualEntry(dialog) : false;
}

SelectionResult DesktopUi::numberSelection(NumberSelectionModel& dialog)
{
    return m_interactive && onNumberSelection ? onNumberSelection(dialog) : SelectionResult::Abort;
}

bool DesktopUi::scriptChoice(ScriptChoiceModel& dialog)
{
    return m_interactive && onScriptChoice ? onScriptChoice(dialog) : false;
}

} // namespace divoziz
