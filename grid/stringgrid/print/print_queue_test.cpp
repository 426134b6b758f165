/*
 * Prints a 150-row grid on a print queue of the system's printing service, then reads back the PDF
 * files the queue's jobs leave. A print start hook that sets ToPage to 0 must leave no job, and
 * one that sets both page bounds to 2 must leave a single one-page job. The test skips when the
 * queue is not ready.
 */
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/graphics/printer.h"
#include "platform/testkit/cups_queue.h"
#include "platform/testkit/pdf_text.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Prints on a print queue of the system's printing service, as a user's printer takes the pages.
TEST(PrintOnAQueue, OnlyThePrintTheUserStartedReachesTheQueue) {
    CupsPdfQueue queue;
    if (!queue.Ready()) GTEST_SKIP() << queue.Why().toStdString();
    TForm form(nullptr);
    auto* grid = new TExStringGrid(&form);
    grid->SetParent(&form);
    form.HandleNeeded();
    grid->SetColCount(3);
    grid->SetRowCount(150);
    for (int r = 0; r < 150; ++r)
        for (int c = 0; c < 3; ++c) grid->SetCells(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    TPrinter& printer = Printer();
    // An empty output file name sends the print to the selected printer rather than to a file.
    printer.SetOutputFileName("");
    // indexOf gives -1 when the queue is not among the printers, which the assertion below
    // catches.
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(CupsPdfQueue::Name())));
    ASSERT_GE(printer.PrinterIndex(), 0);
    // The destructor puts the printer index back even when an assertion returns early.
    struct Restore {
        ~Restore() { Printer().SetPrinterIndex(-1); }
    } restore;

    int counted = 0;
    // Counting the pages happens before this hook, so NrOfPages is known even though ToPage 0
    // cancels the print.
    grid->OnPrintStart = [&](TObject*, int NrOfPages, int&, int& ToPage) {
        counted = NrOfPages;
        ToPage = 0;
    };
    grid->Print();
    EXPECT_GT(counted, 2);
    EXPECT_TRUE(queue.Jobs().isEmpty()) << "a cancelled print sends nothing, not even a blank page";

    grid->OnPrintStart = [](TObject*, int, int& FromPage, int& ToPage) { FromPage = ToPage = 2; };
    grid->Print();
    const QStringList jobs = queue.Jobs();
    ASSERT_EQ(jobs.size(), 1) << "one job, no blank one before it";
    const QStringList pages = PdfPageTexts(jobs[0]);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("c2")) << "the rows of the second page";
    EXPECT_FALSE(pages[0].contains("r1c0")) << "not those of the first";
}

}  // namespace
