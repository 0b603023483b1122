// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/chartexportbuttons.h"

#include <QBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QToolButton>

#include "core/analysis/chartexport.h"
#include "core/analysis/insighttexts.h"
#include "core/model/formmodel.h"
#include "core/model/uiport.h"
#include "core/platform/commanderror.h"
#include "gui/widgets/commandrunner.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// chartView is called only at export time, so it can return whatever chart is shown then, or null.
ChartExportButtons::ChartExportButtons(FormModel& model,
                                       std::function<QWidget*()> chartView,
                                       QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_chartView(std::move(chartView))
{
    setObjectName(u"chartExportButtons"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Adds the tool buttons to the layout left to right in the order of the calls below, each 24
    // pixels high.
    const auto add = [&](const QString& name, const QString& text) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setFixedHeight(24);
        layout->addWidget(button);
        return button;
    };
    QToolButton* csv = add(u"chartCsvButton"_s, insight::exportCsvButton());
    QToolButton* png = add(u"chartPngButton"_s, insight::exportPngButton());
    QToolButton* png2 = add(u"chartPngDoubleButton"_s, insight::exportPngDoubleButton());
    // The CSV export writes the model's current chart data, not the picture in the view.
    connectCommand(csv, model, [](FormModel& m) {
        saveCsvExport(m.ui(), m.Home, u"Diagramm.csv"_s, chartCsv(m.chart()));
    });
    // Scale 1 saves the view at its own size; scale 2 saves it at twice the pixels in each
    // direction.
    connectCommand(png, model, [this](FormModel&) { exportPicture(1); });
    connectCommand(png2, model, [this](FormModel&) { exportPicture(2); });
}

void ChartExportButtons::savePicture(QWidget* view, int scale, const QString& path)
{
    // The pixmap holds scale times the view's pixels, and its device pixel ratio lets render()
    // draw at the view's logical size. For example, a 400×300 view at scale 2 gives an 800×600
    // image.
    QPixmap pixmap(view->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    // Filled white first, so areas the view does not paint come out white instead of transparent.
    pixmap.fill(Qt::white);
    view->render(&pixmap);
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1);
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
    // untouched; a failure at any step throws CommandError with the file's error text.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw CommandError(u"Cannot write \""_s + path + u"\": "_s + file.errorString());
}

void ChartExportButtons::exportPicture(int scale)
{
    QWidget* view = m_chartView();
    // With no chart view there is nothing to render, and no dialog is shown.
    if (view == nullptr)
        return;
    // The suggested name in the home folder depends on the scale; a cancelled dialog gives no
    // target, and nothing is saved.
    const std::optional<QString> target = m_model.ui().saveFileName(
        {m_model.Home + (scale == 1 ? u"Diagramm.png"_s : u"Diagramm-2x.png"_s),
         u"png"_s,
         u"PNG|*.png"_s});
    if (target)
        savePicture(view, scale, *target);
}

} // namespace divoziz
