/*
 * Draws the worksheet of a task set into an A4 PDF held in a byte array. The writer's resolution
 * and page layout are set before the painter starts, because SheetWriter takes the page's width
 * and height from the painter once. Its blocks then go down the page at y_, each asking for room
 * first and moving y_ past itself and a gap. Coordinates are dots counted from the corner inside
 * the margins.
 */
#include "worksheet_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "desktop/window/bitmap_image.h"
#include "desktop/window/qt_conversions.h"
#include "session/worksheet.h"

namespace kovarex {

namespace {

constexpr int kDpi = 300;
constexpr double kMarginMm = 15;
constexpr int kAnswerLines = 3;

// Whole dots, the fraction dropped: mm(9) is 9 * 300 / 25.4 = 106.
int mm(double millimetres) { return static_cast<int>(millimetres * kDpi / 25.4); }

// Lays the sheet out down the pages, beginning a new page for what no longer fits.
class SheetWriter {
public:
    SheetWriter(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), width_(painter.viewport().width()), bottom_(painter.viewport().height()) {}

    void text(const QString& text, int pointSize, bool bold) {
        QFont font = painter_.font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        painter_.setFont(font);
        // Measured in the font just set, since the wrapped height depends on it.
        const QRect bounds = painter_.boundingRect(QRect(0, 0, width_, bottom_), Qt::TextWordWrap, text);
        room(bounds.height());
        painter_.drawText(QRect(0, y_, width_, bounds.height()), Qt::TextWordWrap, text);
        y_ += bounds.height() + mm(1.5);
    }

    void picture(const Bitmap& scene) {
        const QImage image = toQImage(scene);
        const int width = std::min(width_, mm(105));
        // Multiplied before dividing, so that whole numbers keep the proportions: at 1240 dots
        // wide, a 4:3 picture is 930 high. The picture must not be empty, as its width divides.
        const int height = width * image.height() / image.width();
        room(height);
        painter_.drawImage(QRect(0, y_, width, height), image);
        y_ += height + mm(2);
    }

    void answerLines(const QString& label) {
        const int spacing = mm(9);
        room(spacing * kAnswerLines);
        // The label stands on the first line, in the font the last text() left in the painter.
        painter_.drawText(QRect(0, y_, width_, spacing), Qt::AlignLeft | Qt::AlignBottom, label);
        for (int i = 1; i <= kAnswerLines; ++i) painter_.drawLine(0, y_ + spacing * i, width_, y_ + spacing * i);
        y_ += spacing * kAnswerLines + mm(2);
    }

    // Turns no page itself; the next block's room() sees the moved y_.
    void space(double millimetres) { y_ += mm(millimetres); }

    // A step begins on a new page unless all of it fits.
    void keepTogether(int height) { room(height); }

private:
    void room(int height) {
        // At the top of a page nothing is gained by turning it: a block taller than the page would
        // only leave a blank one behind.
        if (y_ > 0 && y_ + height > bottom_) {
            writer_.newPage();
            y_ = 0;
        }
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    int width_;
    int bottom_;
    int y_ = 0;
};

}  // namespace

QByteArray worksheetPdf(const tasks::TaskSet& set) {
    const session::Worksheet sheet = session::worksheetOf(set);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    writer.setTitle(toQString(sheet.title));
    writer.setCreator(QStringLiteral("Kovarex"));
    QPainter painter(&writer);
    SheetWriter out(writer, painter);
    out.text(toQString(sheet.title), 16, true);
    out.text(toQString(sheet.name) + QStringLiteral(" ______________________________"), 11, false);
    out.space(4);
    // The height asked for each step is an estimate: with four choices, 1393 + 4 * 70 = 1673 dots.
    // Should a long prompt need more, the blocks still turn the page one by one.
    for (const session::WorksheetStep& step : sheet.steps) {
        // The heading, the prompt, the picture, the choices and the lines stay on one page.
        out.keepTogether(mm(118) + static_cast<int>(step.choices.size()) * mm(6));
        out.text(toQString(step.progress), 10, true);
        out.text(toQString(step.prompt), 11, false);
        out.picture(step.picture);
        for (const std::string& choice : step.choices) out.text(QStringLiteral("\u25A1  ") + toQString(choice), 11, false);
        const QString unit = step.unit.empty() ? QString() : QStringLiteral(" (%1)").arg(toQString(step.unit));
        out.answerLines(toQString(sheet.answer) + unit);
        out.space(4);
    }
    // Ending the painter writes the document's closing part into the buffer; before that the bytes
    // are no complete PDF.
    painter.end();
    return pdf;
}

}  // namespace kovarex
