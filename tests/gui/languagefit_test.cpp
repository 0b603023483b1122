// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "core/analysis/randomness.h"
#include "core/analysis/rulecensus.h"
#include "core/generator/runoptions.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/manualentrymodel.h"
#include "core/model/messagetable.h"
#include "core/shell/localization.h"
#include "core/shell/programtranslations.h"
#include "core/shell/startup.h"
#include "core/wheel/wheeldialogmodel.h"
#include "gui/analysis/playedsheetsdialog.h"
#include "gui/analysis/randomnessdialog.h"
#include "gui/analysis/rulecensusdialog.h"
#include "gui/draws/manualentrydialog.h"
#include "gui/generator/calculationpage.h"
#include "gui/generator/numberselectiondialog.h"
#include "gui/online/scriptchoicedialog.h"
#include "gui/sheet/tippage.h"
#include "gui/shell/desktopui.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/pagerenderer.h"
#include "gui/wheel/systemdialog.h"
#include "gui/widgets/settleevents.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

QString shownText(const QString& text)
{
    return QString(text).remove(u'&');
}

// The width a push button needs for its caption and icon; the style's least width of a button
// with a caption does not count.
int pushButtonNeed(const QPushButton* button)
{
    const QFontMetrics metrics(button->font());
    // Measuring with mnemonic handling keeps the '&' marker from adding width, matching how the
    // caption is drawn.
    int contents = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    // A fixed 4 pixels is added for the gap between the icon and the caption.
    if (!button->icon().isNull())
        contents += button->iconSize().width() + 4;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style is asked for the size of a button 1000 pixels wide, and 1000 is then subtracted,
    // which leaves only the frame and padding the style adds. For example, if the style answers
    // 1012, the margins come to 12.
    const int wide = 1000;
    const int margins =
        button->style()
            ->sizeFromContents(
                QStyle::CT_PushButton, &option, QSize(wide, metrics.height()), button)
            .width() -
        wide;
    return contents + margins;
}

// What does not fit in `root` as it is now laid out, one line per control.
QStringList misfits(QWidget* root)
{
    QStringList found;
    // Each finding reads like `name "caption": needs 130, has 112`. The object name comes first,
    // so callers can filter findings by control or page.
    const auto report = [&found](const QWidget* widget, const QString& text, int need, int has) {
        found.append(
            u"%1 \"%2\": needs %3, has %4"_s.arg(widget->objectName(), text).arg(need).arg(has));
    };
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // Only visible labels that carry text and an object name are checked. Unnamed labels are
        // skipped whatever they show.
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->objectName().isEmpty())
            continue;
        // This is the room for a single line: the contents rectangle minus the label's margin on
        // the left and on the right.
        const int width = label->contentsRect().width() - 2 * label->margin();
        // A wrapping label can grow downwards, so its height is what counts: the height it needs
        // at its current width, against the height it has.
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height())
                report(label, label->text(), need, label->height());
        } else if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
            if (label->sizeHint().width() > label->width())
                report(label, label->text(), label->sizeHint().width(), label->width());
        } else {
            // Plain text is measured directly. TextShowMnemonic keeps accelerator marks out of the
            // width.
            const int need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width();
            if (need > width)
                report(label, label->text(), need, width);
        }
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        // Buttons with no visible caption are left out. So are buttons whose parent is a tab bar,
        // since tabs are judged by the tab check below.
        if (!button->isVisibleTo(root) || shownText(button->text()).trimmed().isEmpty() ||
            qobject_cast<QTabBar*>(button->parentWidget()))
            continue;
        // Controls with height-for-width lay their caption out over lines, so they are judged by
        // height alone and skip the width check.
        if (button->hasHeightForWidth()) {
            // A check box that wraps its caption onto further lines.
            const int need = button->heightForWidth(button->width());
            if (need > button->height())
                report(button, button->text(), need, button->height());
            continue;
        }
        if (const auto* tool = qobject_cast<QToolButton*>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue; // shows no caption
        const auto* push = qobject_cast<QPushButton*>(button);
        // Push buttons use pushButtonNeed, so a style's least button width can't hide a caption
        // that is too long. Other buttons rely on their size hint.
        const int need = push ? pushButtonNeed(push) : button->sizeHint().width();
        if (need > button->width())
            report(button, button->text(), need, button->width());
    }
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(root))
            continue;
        QTabBar* bar = tabs->tabBar();
        // Hidden tabs take no room, so they are skipped.
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            // A tab is reported in three cases. Its rectangle may leave the bar. The bar may be
            // wider than its tab widget, which means the tabs scroll. Or its text, without '&',
            // may be wider than the tab.
            const QRect rect = bar->tabRect(i);
            const int need = bar->fontMetrics().horizontalAdvance(shownText(bar->tabText(i)));
            // Every tab shows whole, without scrolling the tab row.
            if (!bar->rect().contains(rect) || bar->width() > tabs->width() || need > rect.width())
                report(bar, bar->tabText(i), need, rect.width());
        }
    }
    // findChildren never returns root itself, so a root that is a scroll area is added at the
    // front and checked first.
    QList<QScrollArea*> areas = root->findChildren<QScrollArea*>();
    if (auto* area = qobject_cast<QScrollArea*>(root))
        areas.prepend(area);
    for (QScrollArea* area : areas) {
        if (!area->isVisibleTo(root) || !area->widget())
            continue;
        // A page whose captions outgrow it would scroll at the designed size.
        if (area->horizontalScrollBar()->maximum() > 0) {
            report(area->widget(),
                   u"(page width)"_s,
                   area->widget()->minimumSizeHint().width(),
                   area->viewport()->width());
        }
        // This is the same test for height: a page taller than its viewport would scroll
        // vertically.
        if (area->verticalScrollBar()->maximum() > 0) {
            report(area->widget(),
                   u"(page height)"_s,
                   area->widget()->minimumSizeHint().height(),
                   area->viewport()->height());
        }
    }
    return found;
}

// The texts a person sees on `root` and below it: captions, titles, tab texts, menu items,
// tooltips and table cells, each line apart and without its accelerator marks.
QStringList visibleTexts(QWidget* root)
{
    QStringList texts;
    // Each text is split into lines, with '&' removed, empty lines dropped and each line trimmed.
    // A two-line tooltip therefore yields two entries.
    const auto add = [&texts](const QString& text) {
        for (const QString& line : shownText(text).split(u'\n', Qt::SkipEmptyParts))
            texts.append(line.trimmed());
    };
    // The lambda takes itself as `self`, because a lambda can't name itself for the recursion into
    // submenus.
    const auto addMenu = [&add](const QMenu* menu, const auto& self) -> void {
        add(menu->title());
        for (const QAction* action : menu->actions()) {
            // Hidden actions show no text, so neither their caption nor their tooltip is
            // collected.
            if (!action->isVisible())
                continue;
            add(action->text());
            add(action->toolTip());
            if (action->menu())
                self(action->menu(), self);
        }
    };
    // root is put in front so that its own tooltip and caption count. It is also never dropped by
    // the visibility test below.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    add(root->windowTitle());
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget != root && !widget->isVisibleTo(root))
            continue;
        add(widget->toolTip());
        // A widget gives at most one kind of caption through this chain, plus its tooltip, which
        // was added above.
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // Header texts and cells are collected column by column. Empty cells have no item and
            // are skipped.
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                    add(header->text());
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (const QTableWidgetItem* item = table->item(row, column))
                        add(item->text());
                }
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            // A menu title leads into the whole menu tree. A plain action in the bar gives only
            // its text.
            for (const QAction* action : bar->actions()) {
                if (action->isVisible() && action->menu())
                    addMenu(action->menu(), addMenu);
                else if (action->isVisible())
                    add(action->text());
            }
        }
        // Tool buttons with a drop-down menu count that menu's items as shown text as well.
        if (auto* tool = qobject_cast<QToolButton*>(widget); tool && tool->menu())
            addMenu(tool->menu(), addMenu);
    }
    return texts;
}

// Our German source texts that read otherwise in the language `code`, as patterns over a
// whole line of text; a placeholder (%1, %n, %L1) stands for any text.
std::vector<std::pair<QString, QRegularExpression>> untranslatedPatterns(const QString& code)
{
    std::vector<std::pair<QString, QRegularExpression>> patterns;
    // The file is read from the translation folder as `divoziz_<code>.ts`. If it can't be opened,
    // the list comes back empty, and the caller treats that as a failure.
    QFile file(QStringLiteral(DIVOZIZ_TRANSLATION_FOLDER) + u"/divoziz_"_s + code + u".ts"_s);
    if (!file.open(QIODevice::ReadOnly))
        return patterns;
    QXmlStreamReader xml(&file);
    QString source;
    QStringList translations;
    // This matches %1, %12, %n and %L1. It is compiled once for all calls.
    static const QRegularExpression placeholder(u"%L?(\\d+|n)"_s);
    while (!xml.atEnd()) {
        xml.readNext();
        // Every message resets the source and its translations, so nothing carries over from the
        // message before.
        if (xml.isStartElement() && xml.name() == u"message"_s) {
            source.clear();
            translations.clear();
        } else if (xml.isStartElement() && xml.name() == u"source"_s) {
            source = xml.readElementText();
        } else if (xml.isStartElement() &&
                   (xml.name() == u"translation"_s || xml.name() == u"numerusform"_s)) {
            // IncludeChildElements gathers the text of nested elements instead of stopping at
            // them.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Empty translations count as none, so they can't make a source look translated.
            if (!text.isEmpty())
                translations << text;
        } else if (xml.isEndElement() && xml.name() == u"message"_s) {
            // Only the first line of the source, without accelerator marks, becomes a pattern,
            // because visibleTexts yields single lines.
            const QString shown = shownText(source).split(u'\n').first().trimmed();
            // all_of is true for an empty list. A message with no non-empty translation is
            // therefore skipped as well.
            const bool same =
                std::all_of(translations.begin(), translations.end(), [&](const QString& t) {
                    return shownText(t) == shownText(source);
                });
            // Sources with fewer than three letters outside their placeholders are skipped. "OK"
            // or "%1 / %2" could appear as-is in any language, so they prove nothing.
            if (same ||
                QString(shown).remove(placeholder).count(QRegularExpression(u"\\p{L}"_s)) < 3)
                continue;
            QString pattern;
            qsizetype at = 0;
            for (QRegularExpressionMatchIterator it = placeholder.globalMatch(shown);
                 it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                pattern +=
                    QRegularExpression::escape(shown.mid(at, match.capturedStart() - at)) + u".+"_s;
                at = match.capturedEnd();
            }
            pattern += QRegularExpression::escape(shown.mid(at));
            // The anchors make the pattern cover the whole line, so a German word inside a longer
            // translated line is not reported.
            patterns.emplace_back(source, QRegularExpression(u"^"_s + pattern + u"$"_s));
        }
    }
    return patterns;
}

// The visible texts among `texts` that are one of our German source texts.
QStringList germanAmong(const QStringList& texts,
                        const std::vector<std::pair<QString, QRegularExpression>>& patterns)
{
    QStringList found;
    for (const QString& text : texts) {
        // The first matching source is reported, and the search moves on to the next text. Each
        // visible text gives at most one line.
        for (const auto& [source, pattern] : patterns) {
            if (pattern.match(text).hasMatch()) {
                found << u"\"%1\" (source \"%2\")"_s.arg(text, source);
                break;
            }
        }
    }
    return found;
}

// The controls that take each accelerator key (Alt+letter) in one window, "name \"caption\"".
using AcceleratorUsers = QMap<QString, QStringList>;

// QKeySequence::mnemonic gives an Alt+letter sequence, or an empty one when the caption has no
// mark. Captions without one are not recorded.
void addAccelerator(AcceleratorUsers& users, const QString& owner, const QString& caption)
{
    // Upper case, so "&a" and "&A" are the same key.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty())
        users[key.toString()].append(u"%1 \"%2\""_s.arg(owner, caption));
}

// Every control that `root` shows and that an accelerator reaches: buttons, check boxes, radio
// buttons, labels that lead to a field, group titles and tabs.
void addShownAccelerators(AcceleratorUsers& users, QWidget* root)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(root))
            addAccelerator(users, button->objectName(), button->text());
    }
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // A label reaches a control only through its buddy, so labels without one can't clash.
        if (label->buddy() && label->isVisibleTo(root))
            addAccelerator(users, label->objectName(), label->text());
    }
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        if (group->isVisibleTo(root))
            addAccelerator(users, group->objectName(), group->title());
    }
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(root))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->isTabVisible(i))
                addAccelerator(users, bar->parentWidget()->objectName(), bar->tabText(i));
        }
    }
}

// One line for every key that more than one control of `window` takes.
QStringList clashes(const AcceleratorUsers& users, const QString& window)
{
    QStringList found;
    // The map is ordered by key, so the findings come out sorted by key, as in "TabSheet1: Alt+B
    // for a, b".
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (it.value().size() > 1)
            found.append(u"%1: %2 for %3"_s.arg(window, it.key(), it.value().join(u", "_s)));
    }
    return found;
}

// The accelerator letter of a caption ("&Rechnen": r), or none.
QChar acceleratorOf(const QString& text)
{
    // The loop stops one before the end, so a trailing '&' is ignored. A doubled "&&" is a literal
    // ampersand and skips both characters. "Ab&rechnen" gives 'r', while "A&&B" gives none.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Controls of one window that show at the same time and share an accelerator letter: the
// captions of buttons, check boxes, labels with a buddy, group boxes and tabs visible in
// `root`, and the menu bar's titles; each open menu is a scope of its own.
QStringList clashesInWindow(QWidget* root)
{
    QStringList found;
    // Captions within one scope are grouped by letter, and each letter held by two or more
    // captions is reported once.
    const auto check = [&found](const QString& scope, const QStringList& captions) {
        QHash<QChar, QStringList> byLetter;
        for (const QString& caption : captions) {
            if (const QChar letter = acceleratorOf(caption); !letter.isNull())
                byLetter[letter] << caption;
        }
        // QHash has no fixed order, so several clashes may be listed in any order.
        for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
            if (it.value().size() > 1)
                found << u"%1: '%2' in %3"_s.arg(scope, it.key(), it.value().join(u", "_s));
        }
    };
    // A submenu is checked as its own scope before its parent. Its title still counts among the
    // parent's items through the action that opens it.
    const auto checkMenu = [&check](const QMenu* menu, const auto& self) -> void {
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isVisible())
                continue;
            items << action->text();
            if (action->menu())
                self(action->menu(), self);
        }
        check(u"menu \""_s + menu->title() + u'"', items);
    };
    QStringList captions;
    // root itself is not included, so only its descendants give captions. root only names the
    // scope.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : std::as_const(widgets)) {
        // Hidden and disabled controls are left out.
        if (!widget->isVisibleTo(root) || !widget->isEnabled())
            continue;
        // Buttons inside a tab bar are skipped here. Tab captions come in through the QTabBar
        // branch.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !qobject_cast<QTabBar*>(button->parentWidget()))
            captions << button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            captions << label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            captions << group->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i))
                    captions << tabs->tabText(i);
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (const QAction* action : bar->actions()) {
                if (!action->isVisible())
                    continue;
                captions << action->text();
                if (action->menu())
                    checkMenu(action->menu(), checkMenu);
            }
        }
    }
    // The scope takes the object name, or the window title when the object has no name.
    check(root->objectName().isEmpty() ? root->windowTitle() : root->objectName(), captions);
    return found;
}

} // namespace

// Applies every language to the real main window at its designed size and checks that each
// caption fits its control and that no two controls of a window share an accelerator.
class LanguageFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void everyCaptionFits_data();
    void everyCaptionFits();
    void aCaptionTooLongIsFound();
    void acceleratorsAreUnique_data();
    void acceleratorsAreUnique();
    void aSharedAcceleratorIsFound();
    void inputBoxesShowTheirQuestion_data();
    void inputBoxesShowTheirQuestion();
    void menuAndDialogsFollowTheChoice();
    void ourTextsFollowEveryLanguage_data();
    void ourTextsFollowEveryLanguage();
    void acceleratorsAreUniquePerWindow_data();
    void acceleratorsAreUniquePerWindow();
    void aSwitchKeepsTheCrossSumAndTheDayNameFollows();

private:
    // Shows every page of the main window, and every sub-page of the calculation page, in turn
    // and calls `visit` with their indexes; the first page is shown again at the end.
    void showEveryPage(const std::function<void(int page, int subPage)>& visit);
    QStringList misfitsOfAllPages();
    // Shows every page and sub-page of the main window and every dialog in turn, and asks
    // `look` about each: the window it belongs to (the main window, or the dialog).
    QStringList lookAtEveryView(const std::function<QStringList(QWidget*)>& look);
    QStringList acceleratorClashes();

    // This is a temporary folder holding copies of the shipped language files and a draw history.
    // The model reads from it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A fixed clock keeps the age of the stored draws the same on every run.
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<DesktopUi> m_ui;
    std::unique_ptr<FormModel> m_model;
    // This follows the chosen language for Qt's own texts. current() gives the code of the loaded
    // Qt translation, or an empty string when Qt's English is used.
    std::unique_ptr<ProgramTranslations> m_qtTexts;
    std::unique_ptr<MainWindow> m_window;
};

void LanguageFitTest::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QDir shipped(QStringLiteral(DIVOZIZ_LANGUAGE_FOLDER));
    // The language files go into a "land" subfolder of the temporary folder.
    QVERIFY(QDir(m_dir->path()).mkpath(u"land"_s));
    for (const QString& file : shipped.entryList(QDir::Files))
        QVERIFY(QFile::copy(shipped.filePath(file), m_dir->path() + u"/land/"_s + file));
    // Two draws a week apart. The later one is what aSwitchKeepsTheCrossSumAndTheDayNameFollows
    // checks.
    test::writeDrawFile(m_dir->path() + u'/',
                        {test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1),
                         test::record(QDate(2024, 1, 14), {6, 17, 28, 39, 50}, 2)});
    m_clock = std::make_unique<FixedClock>(QDate(2024, 1, 30));
    m_ui = std::make_unique<DesktopUi>();
    // A non-interactive UI keeps message boxes from waiting for input during the test.
    m_ui->setInteractive(false);
    m_model = std::make_unique<FormModel>(m_dir->path(), *m_clock, *m_ui);
    // The form is built at the designed height, the same height the window is compared with below.
    createForm(*m_model, MainWindow::kDesignedHeight);
    m_qtTexts = std::make_unique<ProgramTranslations>(*m_model);
    m_window = std::make_unique<MainWindow>(*m_model, *m_ui);
    showStartPicture(*m_model);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Every fit check measures at this size. If the window came up at another size, the findings
    // would not describe the designed layout.
    QCOMPARE(m_window->size(), QSize(MainWindow::kDesignedWidth, MainWindow::kDesignedHeight));
}

void LanguageFitTest::cleanupTestCase()
{
    // Teardown goes in the reverse order of creation. The window goes before the Qt texts and the
    // model it was built on, and the remaining members are released with the test object.
    m_window.reset();
    m_qtTexts.reset();
    m_model.reset();
}

void LanguageFitTest::showEveryPage(const std::function<void(int page, int subPage)>& visit)
{
    QTabWidget* pages = m_window->pageControl();
    QTabWidget* subPages = m_window->calculationPage()->pages();
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        // Only the page that contains the calculation page walks its sub-pages. Every other page
        // is visited once, with sub-page 0.
        const int subCount = pages->currentWidget()->isAncestorOf(subPages) ? subPages->count() : 1;
        for (int j = 0; j < subCount; ++j) {
            // Sub-pages are switched only on the calculation page, so the other pages leave the
            // sub-page selection alone.
            if (subCount > 1)
                subPages->setCurrentIndex(j);
            // Pending layout and resize events run first, so visit sees the geometry of the page
            // just shown.
            settleEvents();
            visit(i, j);
        }
    }
    // The first page and sub-page are restored, so later checks start from the same view.
    pages->setCurrentIndex(0);
    subPages->setCurrentIndex(0);
}

QStringList LanguageFitTest::misfitsOfAllPages()
{
    QStringList found;
    // Only the current page is measured, because hidden pages have no meaningful geometry.
    showEveryPage([&](int, int) { found += misfits(m_window->pageControl()->currentWidget()); });
    QMenuBar* bar = m_window->menuBar();
    for (QAction* action : bar->actions()) {
        const QRect rect = bar->actionGeometry(action);
        // An empty geometry, or one outside the bar, means the title was pushed out of the bar.
        if (action->isVisible() && (rect.isEmpty() || !bar->rect().contains(rect)))
            found.append(u"menu \"%1\" is not shown whole"_s.arg(action->text()));
    }
    found += misfits(m_window->statusBar());

    NumberSelectionDialog& dialog = m_window->numberSelectionDialog();
    // The random pick part is switched on so its controls are measured too. It is switched off
    // afterwards, leaving the dialog as other tests expect it.
    m_model->numberSelection().setRandomPickVisible(true);
    dialog.show();
    settleEvents();
    found += misfits(&dialog);
    dialog.hide();
    m_model->numberSelection().setRandomPickVisible(false);
    return found;
}

void LanguageFitTest::everyCaptionFits_data()
{
    QTest::addColumn<int>("number");
    // Number 0 picks no language, which checks the texts as designed. Every language then gets its
    // own row.
    QTest::newRow("designed") << 0;
    for (const Language& language : languages())
        QTest::newRow(qPrintable(language.codeText())) << language.number;
}

void LanguageFitTest::everyCaptionFits()
{
    QFETCH(int, number);
    if (number > 0)
        chooseLanguage(*m_model, number);
    const QStringList found = misfitsOfAllPages();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
}

void LanguageFitTest::inputBoxesShowTheirQuestion_data()
{
    everyCaptionFits_data();
}

// The history search, the repetition analysis and the lucky number ask in an input box whose
// title holds the question: it stands whole above the field too, where the prompt says less,
// and the box is wide enough for the title.
void LanguageFitTest::inputBoxesShowTheirQuestion()
{
    QFETCH(int, number);
    if (number > 0)
        chooseLanguage(*m_model, number);
    // Each pair holds the title and the prompt of one input box.
    const std::pair<MessageId, MessageId> boxes[] = {
        {MessageId::SearchThresholdTitle, MessageId::SearchThresholdPrompt},
        {MessageId::RepetitionThresholdTitle, MessageId::RepetitionThresholdPrompt},
        {MessageId::LuckyNumberTitle, MessageId::LuckyNumberPrompt},
    };
    for (const auto& [title, prompt] : boxes) {
        const QString caption = m_model->message(title);
        const QString question = m_model->message(prompt);
        const std::unique_ptr<QInputDialog> box =
            DesktopUi::createInputBox(m_window.get(), caption, question, u"5"_s);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        settleEvents();
        auto* label = box->findChild<QLabel*>(u"inputBoxQuestion"_s);
        QVERIFY(label);
        // The question label must hold the longer of the two texts. If the prompt is shorter than
        // the title, the title is expected there.
        QVERIFY2(label->text().contains(question.size() < caption.size() ? caption : question),
                 qPrintable(label->text()));
        const QStringList found = misfits(box.get());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        // DesktopUi::titleWidth gives the width the title needs, and the box must be at least that
        // wide.
        QVERIFY2(box->width() >= DesktopUi::titleWidth(*box, caption), qPrintable(caption));
    }
}

void LanguageFitTest::aCaptionTooLongIsFound()
{
    // The check itself: a caption wider than the page, and one wider than a fixed button.
    FormControls& controls = m_model->controls();
    // The old caption is kept and put back right after the measurement, so later checks see the
    // normal text.
    const QString cart = controls.text(u"Warenkorb"_s);
    // Eighty 'W' characters are far wider than any page.
    controls.setText(u"Warenkorb"_s, QString(80, u'W'));
    QStringList found = misfitsOfAllPages();
    controls.setText(u"Warenkorb"_s, cart);
    // The page then scrolls sideways; the bar may cost it a little height as well, but nothing
    // on another page may be reported.
    const bool onlyTheTipPage = std::all_of(
        found.begin(), found.end(), [](const QString& f) { return f.startsWith(u"TabSheet1 "_s); });
    // The page-width finding of the tip page has to come first. Every other finding has to come
    // from that page as well.
    QVERIFY2(!found.isEmpty() && found.first().startsWith(u"TabSheet1 \"(page width)\""_s) &&
                 onlyTheTipPage,
             qPrintable(found.join(u'\n')));

    auto* button = m_window->findChild<QPushButton*>(u"Warenkorb"_s);
    // One pixel below the need is the smallest shortfall, and it must be reported as exactly one
    // finding.
    button->setFixedWidth(pushButtonNeed(button) - 1);
    settleEvents();
    found = misfits(m_window->page(Page::Tips));
    // Clearing both limits undoes setFixedWidth.
    button->setMinimumWidth(0);
    button->setMaximumWidth(QWIDGETSIZE_MAX);
    settleEvents();
    // Once the width is free again, the page has to be clean, which shows the finding came only
    // from the narrowed button.
    QVERIFY(misfits(m_window->page(Page::Tips)).isEmpty());
    QVERIFY2(found.size() == 1 && found.first().startsWith(u"Warenkorb"_s),
             qPrintable(found.join(u'\n')));
}

QStringList LanguageFitTest::acceleratorClashes()
{
    QStringList found;
    // Alt and a letter reach the menu bar's titles and the shown page's controls alike, so each
    // page counts together with the titles; the items of a menu count among themselves.
    AcceleratorUsers titles;
    // Menu titles are collected once and copied into every page's map below.
    for (QAction* action : m_window->menuBar()->actions()) {
        if (!action->isVisible())
            continue;
        addAccelerator(titles, action->objectName(), action->text());
        if (QMenu* menu = action->menu()) {
            // Each menu gets its own map, because its items only compete with one another while it
            // is open.
            AcceleratorUsers items;
            for (QAction* item : menu->actions()) {
                if (item->isVisible())
                    addAccelerator(items, item->objectName(), item->text());
            }
            found += clashes(items, menu->objectName());
        }
    }
    QTabWidget* pages = m_window->pageControl();
    QTabWidget* subPages = m_window->calculationPage()->pages();
    showEveryPage([&](int, int) {
        // A fresh copy for each view keeps keys from one page out of the next.
        AcceleratorUsers shown = titles;
        // The whole window is searched, but isVisibleTo drops the controls of pages not shown.
        addShownAccelerators(shown, m_window.get());
        // A page may be wrapped in a scroll area. In that case the name is taken from the widget
        // inside it.
        const auto* area = qobject_cast<QScrollArea*>(pages->currentWidget());
        QString page = (area ? area->widget() : pages->currentWidget())->objectName();
        // On the calculation page, the sub-page name is added, as "page/sub-page".
        if (pages->currentWidget()->isAncestorOf(subPages))
            page += u'/' + subPages->currentWidget()->objectName();
        found += clashes(shown, page);
    });

    NumberSelectionDialog& selection = m_window->numberSelectionDialog();
    m_model->numberSelection().setRandomPickVisible(true);
    selection.show();
    settleEvents();
    AcceleratorUsers selectionKeys;
    addShownAccelerators(selectionKeys, &selection);
    found += clashes(selectionKeys, selection.objectName());
    selection.hide();
    m_model->numberSelection().setRandomPickVisible(false);

    // The script choice dialog is built here and destroyed when this method returns.
    ScriptChoiceDialog scriptChoice(*m_model);
    scriptChoice.show();
    settleEvents();
    AcceleratorUsers scriptKeys;
    addShownAccelerators(scriptKeys, &scriptChoice);
    found += clashes(scriptKeys, scriptChoice.objectName());
    return found;
}

void LanguageFitTest::acceleratorsAreUnique_data()
{
    // German ("de") brings the designed texts back.
    QTest::addColumn<int>("number");
    // There is no "designed" row here. Every language, German included, gets its own row.
    for (const Language& language : languages())
        QTest::newRow(qPrintable(language.codeText())) << language.number;
}

void LanguageFitTest::acceleratorsAreUnique()
{
    QFETCH(int, number);
    chooseLanguage(*m_model, number);
    const QStringList found = acceleratorClashes();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
}

void LanguageFitTest::aSharedAcceleratorIsFound()
{
    // The check itself: a tip page button on the key of a menu title, and two buttons of the
    // number selection dialog on one key, written in the other case.
    chooseLanguage(*m_model, 1);
    FormControls& controls = m_model->controls();
    controls.setText(u"OnlineTipp"_s, u"&Berechnen online"_s);
    ComponentTexts& selectionTexts = m_model->numberSelection().texts();
    // The lowercase mark still maps to Alt+Z, so it collides with the upper-case key it shares.
    selectionTexts.setText(u"BitBtn3"_s, u"&zählen"_s);
    const QStringList found = acceleratorClashes();
    chooseLanguage(*m_model, 1);
    // Exactly two clashes are expected: the page clash first, because the pages are walked before
    // the dialog, and then the dialog's.
    QVERIFY2(found.size() == 2 &&
                 found.at(0).startsWith(u"TabSheet1: Alt+B for Berechnen1 \"&Berechnen\", "
                                        u"OnlineTipp \"&Berechnen online\""_s) &&
                 found.at(1).startsWith(u"Form6: Alt+Z for "_s),
             qPrintable(found.join(u'\n')));
    // After the texts are reloaded, no clash may remain, which proves the edits caused both
    // findings.
    QVERIFY(acceleratorClashes().isEmpty());
}

void LanguageFitTest::menuAndDialogsFollowTheChoice()
{
    QMenu* menu = m_window->findChild<QMenu*>(u"languageMenu"_s);
    QVERIFY(menu);
    QAction* english = m_window->findChild<QAction*>(u"Englich1"_s);
    QAction* finnish = m_window->findChild<QAction*>(u"Finnisch1"_s);
    QVERIFY(english && finnish && english->isEnabled());

    // Triggering the menu action goes the same way as a user's choice, through the model and the
    // Qt translations.
    finnish->trigger();
    QCOMPARE(m_model->sprache, 17);
    QVERIFY(finnish->isChecked());
    QCOMPARE(m_qtTexts->current(), u"fi"_s);
    QCOMPARE(menu->title(), m_model->controls().text(u"languageMenu"_s));
    // The menu title must differ from its bilingual default once a language is chosen.
    QVERIFY(menu->title() != u"Sprache/&Language"_s);
    english->trigger();
    QCOMPARE(m_model->sprache, 2);
    // After the second choice, exactly one item of the language menu may be checked.
    int checked = 0;
    for (QAction* action : menu->actions())
        checked += action->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(english->isChecked());

    // The captions, the radio items and the number selection dialog show the new texts.
    QCOMPARE(m_window->findChild<QAbstractButton*>(u"BitBtn4"_s)->text(),
             m_model->controls().text(u"BitBtn4"_s));
    // The model's field follows the new caption as well as the button does.
    QCOMPARE(m_model->Tippsberechnen, m_model->controls().text(u"BitBtn4"_s));
    QCOMPARE(m_window->findChild<QRadioButton*>(u"RadioGroup1Item0"_s)->text(),
             m_model->controls().keyOptionItems().at(0));
    // The number selection dialog's cancel button shows the English caption.
    QCOMPARE(m_window->numberSelectionDialog().findChild<QPushButton*>(u"BitBtn2"_s)->text(),
             u"Cancel"_s);
    const int tabOfCalculation =
        m_window->pageControl()->indexOf(m_window->tabOf(m_window->page(Page::Calculation)));
    QCOMPARE(m_window->pageControl()->tabText(tabOfCalculation),
             m_model->controls().text(u"TabSheet6"_s));

    // Qt's own texts follow; English and Greek use Qt's English.
    QCOMPARE(m_qtTexts->current(), QString());
    m_window->findChild<QAction*>(u"schechisch1"_s)->trigger();
    QCOMPARE(m_qtTexts->current(), u"cs"_s);
    // Once the Czech Qt translation is loaded, Qt's own strings come out in Czech.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Zrušit"_s);
    m_window->findChild<QAction*>(u"Schwedisch1"_s)->trigger();
    QCOMPARE(m_qtTexts->current(), u"sv"_s);
    m_window->findChild<QAction*>(u"Norwegisch1"_s)->trigger();
    QCOMPARE(m_qtTexts->current(), u"nn"_s);
    m_window->findChild<QAction*>(u"Grischisch1"_s)->trigger();
    QCOMPARE(m_qtTexts->current(), QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    m_window->findChild<QAction*>(u"Deutsch1"_s)->trigger();
    QCOMPARE(m_qtTexts->current(), u"de"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
    // Going back to German restores the designed caption.
    QCOMPARE(m_window->findChild<QAbstractButton*>(u"BitBtn4"_s)->text(), u"Tipps berechnen"_s);
}

QStringList LanguageFitTest::lookAtEveryView(const std::function<QStringList(QWidget*)>& look)
{
    QStringList found;
    // Findings on pages are prefixed with the page and sub-page indexes, for example "page 2.1:
    // ...".
    showEveryPage([&](int page, int subPage) {
        for (const QString& f : look(m_window.get()))
            found << u"page %1.%2: %3"_s.arg(page).arg(subPage).arg(f);
    });

    // Each dialog is shown and settled so its layout and visibility are real when it is inspected.
    // It is hidden again afterwards.
    const auto lookAt = [&](QWidget* dialog) {
        dialog->show();
        settleEvents();
        for (const QString& f : look(dialog))
            found << dialog->objectName() + u": "_s + f;
        dialog->hide();
    };
    // The random pick part is visible only while the number selection dialog is inspected.
    m_model->numberSelection().setRandomPickVisible(true);
    lookAt(&m_window->numberSelectionDialog());
    m_model->numberSelection().setRandomPickVisible(false);
    lookAt(&m_window->scriptChoiceDialog());
    // The manual entry dialog works on a model of its own, with a fixed date, so its texts don't
    // depend on the stored draws.
    ManualEntryModel entry;
    entry.setDate(QDate(2024, 1, 21));
    ManualEntryDialog manual(entry, m_window.get());
    lookAt(&manual);
    // A small game keeps the count quick; the dialog's texts are the same.
    const RuleCensus census =
        computeRuleCensus(RunOptions::read(m_model->controls()), m_model->storedDraws(), 10);
    RuleCensusDialog censusDialog(census, m_window.get());
    lookAt(&censusDialog);
    RandomnessDialog randomness(
        *m_model, randomnessReport(m_model->controls(), m_model->storedDraws()), m_window.get());
    lookAt(&randomness);
    PlayedSheetsDialog played(*m_model, m_window.get());
    lookAt(&played);
    WheelDialogModel wheel(*m_model);
    // The system dialog is built on a wheel model derived from the form model.
    SystemDialog system(*m_model, wheel, m_window.get());
    lookAt(&system);
    return found;
}

void LanguageFitTest::ourTextsFollowEveryLanguage_data()
{
    QTest::addColumn<int>("number");
    for (const Language& language : languages()) {
        // Language 1 has no row here.
        if (language.number != 1)
            QTest::newRow(qPrintable(language.codeText())) << language.number;
    }
}

void LanguageFitTest::ourTextsFollowEveryLanguage()
{
    QFETCH(int, number);
    // Rows with hits and prize tooltips, and the red note of a history weeks old.
    fillSampleSheet(*m_model);
    chooseLanguage(*m_model, number);
    settleEvents();
    // The stale note must be visible, otherwise its text would not be collected and checked.
    QVERIFY(m_window->tipPage()->staleNote()->isVisibleTo(m_window.get()));
    const QString code = findLanguageByNumber(number)->codeText();
    const auto patterns = untranslatedPatterns(code);
    // An empty list means the translation file is missing, which would make the check pass without
    // testing anything.
    QVERIFY2(!patterns.empty(), qPrintable(u"no translation file for "_s + code));
    // The check itself: the German text of a source shows up as found.
    QVERIFY(!germanAmong({u"Wirkung der Regeln..."_s}, patterns).isEmpty());
    QVERIFY(!germanAmong({u"Ziehungen 12 Tage alt!"_s}, patterns).isEmpty());
    const QStringList found = lookAtEveryView(
        [&patterns](QWidget* root) { return germanAmong(visibleTexts(root), patterns); });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void LanguageFitTest::acceleratorsAreUniquePerWindow_data()
{
    QTest::addColumn<int>("number");
    for (const Language& language : languages())
        QTest::newRow(qPrintable(language.codeText())) << language.number;
}

void LanguageFitTest::acceleratorsAreUniquePerWindow()
{
    QFETCH(int, number);
    // The check itself: two visible buttons with the same letter, a hidden one aside.
    QWidget sample;
    sample.setObjectName(u"sample"_s);
    auto* layout = new QVBoxLayout(&sample);
    // Two captions share 'r', in "&Rechnen" and "Ab&rechnen". Two others share 'z'.
    for (const QString& caption : {u"&Rechnen"_s, u"&Zufall"_s, u"Ab&rechnen"_s, u"&Zurück"_s})
        layout->addWidget(new QPushButton(caption, &sample));
    // The last button, "&Zurück", is hidden. "&Zufall" then stands alone, and only the 'r' clash
    // may be reported.
    sample.findChildren<QPushButton*>().last()->hide();
    QCOMPARE(clashesInWindow(&sample), QStringList{u"sample: 'r' in &Rechnen, Ab&rechnen"_s});

    chooseLanguage(*m_model, number);
    settleEvents();
    // The same per-window check runs on every page and dialog in the chosen language.
    const QStringList found = lookAtEveryView(&clashesInWindow);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void LanguageFitTest::aSwitchKeepsTheCrossSumAndTheDayNameFollows()
{
    chooseLanguage(*m_model, 1);
    settleEvents();
    auto* crossSum = m_window->findChild<QLabel*>(control::name(control::kCrossSumText));
    auto* header = m_window->findChild<QLabel*>(control::name(control::kHeaderDrawText));
    QVERIFY(crossSum && header);
    // The shown draw is the newest: 6 17 28 39 50, a Sunday.
    QCOMPARE(crossSum->text(), u"Quersumme: 140"_s);
    QVERIFY2(header->text().startsWith(u"So. 14.01.24"_s), qPrintable(header->text()));
    // The switches through three languages must keep the number and translate only the label text.
    for (const char* code : {"en", "it", "pl"}) {
        const Language* language = findLanguageByCode(QString::fromLatin1(code));
        m_window->findChild<QAction*>(language->menuItemName())->trigger();
        settleEvents();
        // The label is the translated message followed by the unchanged sum.
        QCOMPARE(crossSum->text(), m_model->message(MessageId::CrossSum) + u"140"_s);
        QVERIFY(!crossSum->text().startsWith(u"Quersumme"_s));
        // In QLocale, day 7 is Sunday, so the header must start with that language's short name
        // for Sunday.
        const QString day = language->locale().dayName(7, QLocale::ShortFormat);
        QVERIFY2(header->text().startsWith(day + u" 14.01.24"_s), qPrintable(header->text()));
        // The calendar of the end date names the days in the language too.
        auto* picker = m_window->findChild<QDateEdit*>(control::name(control::kEndDatePicker));
        QVERIFY(picker && picker->calendarWidget());
        // The date picker's calendar must use the same language as the chosen one.
        QCOMPARE(picker->calendarWidget()->locale().language(), language->locale().language());
    }
}

} // namespace divoziz

// QTEST_MAIN creates the application and runs every private slot of the test class in order.
QTEST_MAIN(divoziz::LanguageFitTest)
#include "languagefit_test.moc"
