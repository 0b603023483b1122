// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/pagerenderer.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>

#include "core/evaluation/sheetcheck.h"
#include "core/model/formmodel.h"
#include "core/model/manualentrymodel.h"
#include "gui/draws/manualentrydialog.h"
#include "gui/generator/calculationpage.h"
#include "gui/generator/generatorpictures.h"
#include "gui/shell/mainwindow.h"
#include "gui/widgets/settleevents.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The path is appended only when the PNG was written, so the returned list names only files that
// exist; a failed save is skipped without a message and rendering goes on.
bool save(const QPixmap& picture, const QString& path, QStringList& written)
{
    if (!picture.save(path, "PNG"))
        return false;
    written.append(path);
    return true;
}

} // namespace

QStringList renderPages(MainWindow& window, const QString& folder)
{
    // mkpath creates any missing parent folders and also succeeds when the folder already exists;
    // its result is not checked, so an unusable folder shows up only as saves that fail.
    QDir().mkpath(folder);
    const QDir dir(folder);
    QStringList written;
    QTabWidget* pages = window.pageControl();
    const int w = MainWindow::kDesignedWidth;
    const int h = MainWindow::kDesignedHeight;
    // The window is resized to each of these sizes, and its resize handler rescales the page
    // content for the new height, so the pictures show the content at these three scales.
    const QSize sizes[] = {{w, h}, {w, 2 * h}, {2 * w, 2 * h}};
    // Kept so that the tab shown before rendering is current again afterwards.
    const int current = pages->currentIndex();
    for (const QSize size : sizes) {
        window.resize(size);
        // Pending events are handled before any grab, so the layout and scaling that the resize
        // causes appear in the picture.
        settleEvents();
        for (int i = 0; i < pages->count(); ++i) {
            auto* area = qobject_cast<QScrollArea*>(pages->widget(i));
            // The file takes its name from the page inside the scroll area, not from the scroller;
            // a tab that is not a scroll area gives its own name.
            const QString name = area && area->widget() ? area->widget()->objectName()
                                                        : pages->widget(i)->objectName();
            // The tab index is counted from 1 and padded to two digits, so that files sort in tab
            // order; for example, the third tab at width w and height h gives
            // "03-<page>-<w>x<h>.png".
            const QString file = dir.filePath(u"%1-%2-%3x%4.png"_s.arg(i + 1, 2, 10, QChar(u'0'))
                                                  .arg(name)
                                                  .arg(size.width())
                                                  .arg(size.height()));
            // A hidden tab cannot be made current, so only visible tabs are switched to; the
            // calculation page is grabbed once for each of its sub-pages rather than once.
            if (pages->isTabVisible(i) && area && area->widget() == window.calculationPage()) {
                // One picture per sub-page of "Berechnung".
                pages->setCurrentIndex(i);
                QTabWidget* subPages = window.calculationPage()->pages();
                for (int j = 0; j < subPages->count(); ++j) {
                    subPages->setCurrentIndex(j);
                    settleEvents();
                    const QString subFile =
                        dir.filePath(u"%1-%2-%3-%4-%5x%6.png"_s.arg(i + 1, 2, 10, QChar(u'0'))
                                         .arg(name)
                                         .arg(j + 1)
                                         .arg(subPages->widget(j)->objectName())
                                         .arg(size.width())
                                         .arg(size.height()));
                    // The whole window is grabbed, so the menu and the status bar are part of
                    // every picture.
                    save(window.grab(), subFile, written);
                }
                // The first sub-page is made current again, so later pictures and the user see the
                // calculation page as it was first shown.
                subPages->setCurrentIndex(0);
            } else if (pages->isTabVisible(i)) {
                pages->setCurrentIndex(i);
                settleEvents();
                save(window.grab(), file, written);
            } else {
                // A hidden page has no tab; it is drawn alone at the size of a page.
                QWidget* shown = pages->currentWidget();
                QWidget* hidden = pages->widget(i);
                // A tab that is never shown is never laid out by the tab widget, so it takes the
                // size of the current tab and is polished by hand before it is grabbed.
                hidden->resize(shown->size());
                hidden->ensurePolished();
                save(hidden->grab(), file, written);
            }
        }
    }
    pages->setCurrentIndex(current);
    // After the last picture, the window is back at the designed size and the original tab, so the
    // scale factor returns to where it started.
    window.resize(w, h);
    settleEvents();

    ManualEntryModel entry;
    entry.setDate(QDate(2026, 8, 16));
    for (int i = 1; i <= 5; ++i)
        entry.setValue(i, i * 9);
    entry.setValue(7, 4);
    ManualEntryDialog dialog(entry, &window);
    // The dialog is never shown, so adjustSize gives it the size of its size hint before the grab.
    dialog.adjustSize();
    save(dialog.grab(), dir.filePath(u"manual-entry-dialog.png"_s), written);

    // The number selection dialog as the generator and as the row edit show it.
    written += renderNumberSelection(window.model(), window.numberSelectionDialog(), folder);
    return written;
}

void fillSampleSheet(FormModel& model)
{
    TipSheet& sheet = model.sheet();
    // Row 1 holds four numbers and the key number of the shown draw, so it wins.
    const int first[6] = {
        model.Zahl[1], model.Zahl[3], 54, model.Zahl[2], model.Zahl[5], model.Zahl[7]};
    const int rows[11][6] = {
        {3, 12, 27, 40, 51, 7},
        {5, 9, 18, 33, 47, 7},
        {1, 2, 3, 4, 5, 0},
        {11, 22, 33, 44, 54, 7},
        {6, 17, 28, 39, 50, 7},
        {8, 19, 21, 36, 45, 7},
        {10, 13, 24, 31, 52, 7},
        {14, 25, 29, 38, 49, 7},
        {15, 16, 26, 37, 53, 7},
        {20, 23, 30, 42, 48, 7},
        {7, 32, 34, 35, 46, 7},
    };
    // Rows and columns count from 1; rows 2 to 12 come from rows[row - 2], so row 3, for example,
    // receives {5, 9, 18, 33, 47, 7}.
    for (int column = 1; column <= 6; ++column)
        sheet.setField(1, column, QString::number(first[column - 1]));
    for (int row = 2; row <= 12; ++row) {
        for (int column = 1; column <= 6; ++column)
            sheet.setField(row, column, QString::number(rows[row - 2][column - 1]));
    }
    sheet.setLocked(2, true);
    // Komplettcheck runs last, after every field and the lock are set, so its result covers the
    // whole sheet.
    Komplettcheck(model);
}

} // namespace divoziz
