/*
 * Checks the drag and drop objects against in-memory data objects, a scripted drag driver and the
 * Qt toolkit. RecordingTarget and RecordingSource log every hook call, so each test compares the
 * log and the returned effect with what is expected. offer builds data objects holding chosen
 * formats, and the parameterised cases show which format wins on a drop. Further tests cover the
 * effect rules, refused and malformed objects, the enumerator and blocks of TSourceDataObject, the
 * drag source answers, whole drags, conversion to and from QMimeData, the drag loop counters and
 * the reading of rich text blocks. The rich text switch is global, so each test that turns it on
 * turns it off again.
 */
#include "platform/controls/drag_drop_objects.h"

#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop_qt.h"
#include "platform/controls/qt_backend.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"
#include "platform/messages/message_ids.h"
#include "platform/testkit/scripted_drag.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Writes down every hook the target calls, in order.
class RecordingTarget : public TASGDropTarget {
public:
    // The first entry after a DragEnter is "enter", which is why the tests compare calls.mid(1).
    QStringList calls;
    // When set, every DragOver is vetoed through its Allow flag.
    bool refuseMoves = false;
    void DropText(TPoint, const QString& Text) override { calls << "text:" + Text; }
    // The stream's bytes are read as Latin-1 so the cell block shows as plain letters.
    void DropStream(TPoint, TMemoryStream& Stream) override { calls << "cells:" + QString::fromLatin1(Stream.Memory()); }
    void DropCol(TPoint, int Col) override { calls << QString("col:%1").arg(Col); }
    void DropRTF(TPoint, const QString& RTF) override { calls << "rtf:" + RTF; }
    void DropFiles(TPoint, const QStringList& Files) override { calls << "files:" + Files.join('|'); }
    void DropURL(TPoint, const QString& URL) override { calls << "url:" + URL; }
    void DragMouseMove(TPoint, bool& Allow, TDropFormats) override {
        if (refuseMoves) Allow = false;
    }
    void DragMouseEnter() override { calls << "enter"; }
    void DragMouseLeave() override { calls << "leave"; }
};

class RecordingSource : public TASGDropSource {
public:
    int ended = 0, queries = 0;
    std::vector<uint32_t> effects;
    void DragEnded() override { ++ended; }
    void CurrentEffect(uint32_t Effect) override { effects.push_back(Effect); }
    void QueryDrag() override { ++queries; }
};

// What other programs offer, by the names of the formats.
TMemoryDataObject offer(const QStringList& kinds) {
    // Registered first so the ids in f are nonzero before the blocks are added.
    RegisterDragFormats();
    const TDragFormats& f = DragFormats();
    TMemoryDataObject data;
    for (const QString& kind : kinds) {
        if (kind == "text") data.Add(CF_UNICODETEXT, UnicodeTextBlock("hello"));
        if (kind == "rtf") data.Add(f.fRTF, AnsiTextBlock("{\\rtf1 hi}"));
        // The block that the test expects to read back as column 3.
        if (kind == "col") data.Add(f.fCol, QByteArray("\x03\x00\x00\x00", 4));
        if (kind == "files") data.Add(CF_HDROP, DropFilesBlock({"/tmp/a.csv", "/tmp/b.txt"}));
        if (kind == "url") data.Add(f.fURL, AnsiTextBlock("http://127.0.0.1/x"));
        // A count of four, four filler bytes, then the cells the drop should deliver as "ABCD".
        if (kind == "cells") data.Add(f.fCells, QByteArray("\x04\x00\x00\x00\x00\x00\x00\x00" "ABCD", 12));
    }
    return data;
}

// Cannot tell its formats.
class MuteDataObject : public TMemoryDataObject {
public:
    // With no format list, the TEnumFormats constructor raises for this object.
    HRESULT EnumFormatEtc(uint32_t, std::shared_ptr<IEnumFORMATETC>& Enum) override {
        Enum.reset();
        return E_NOTIMPL;
    }
};

struct DropCase {
    const char* name;
    QStringList offered;
    bool acceptText, rtfOn;
    QStringList delivered;
};

class DropTargetTest : public ::testing::TestWithParam<DropCase> {
protected:
    // The rich text switch is global, so a failing case must not leave it on for the next test.
    void TearDown() override { EnableRTFDrop(false); }
};

TEST_P(DropTargetTest, DeliversTheFirstFormatThatCountsThenFilesAndURLs) {
    const DropCase& c = GetParam();
    EnableRTFDrop(c.rtfOn);
    RecordingTarget target;
    target.AcceptText = c.acceptText;
    // Files and URLs follow the text flag, so the refused cases refuse them too.
    target.AcceptFiles = target.AcceptURLs = c.acceptText;
    TMemoryDataObject data = offer(c.offered);
    uint32_t effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.DragEnter(data, MK_LBUTTON, {10, 10}, effect);
    // Restored because DragEnter wrote its answer into effect.
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.Drop(data, 0, {10, 10}, effect);
    EXPECT_EQ(target.calls.mid(1), c.delivered);
    const bool files = c.offered.contains("files");
    // No delivery means DragEnter refused, giving none; files force a copy; otherwise the key
    // state 0 with a move offered gives a move.
    EXPECT_EQ(effect, c.delivered.isEmpty() ? DROPEFFECT_NONE : files ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DropTargetTest,
    ::testing::Values(DropCase{"CellsAreTakenWithEveryFlagOff", {"cells"}, false, false, {"cells:ABCD"}},
                      DropCase{"TextIsRefusedWithTextOff", {"text"}, false, false, {}},
                      DropCase{"RichTextSwitchedOffGivesTheText", {"rtf", "text"}, true, false, {"text:hello"}},
                      DropCase{"RichTextSwitchedOnGivesOnlyIt", {"rtf", "text"}, true, true, {"rtf:{\\rtf1 hi}"}},
                      DropCase{"AColumnGoesAloneWithoutItsText", {"col", "text"}, true, false, {"col:3"}},
                      DropCase{"FilesFollowTheText", {"files", "text"}, true, false,
                               {"text:hello", "files:/tmp/a.csv|/tmp/b.txt"}},
                      DropCase{"AURLComesAsTheDroppedText", {"url", "text"}, true, false,
                               {"text:hello", "url:hello"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case runs DragEnter and then DragOver with the same keys, so DragOver works only from what
// DragEnter stored.
TEST(DropTargetEffects, CtrlCopiesAndMoveIsTakenWhenOffered) {
    RecordingTarget target;
    TMemoryDataObject data = offer({"text"});
    struct {
        uint32_t keys, offered, expected;
    } cases[] = {{MK_CONTROL, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY},
                 {0, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_MOVE},
                 {0, DROPEFFECT_COPY, DROPEFFECT_COPY}};
    for (const auto& c : cases) {
        uint32_t effect = c.offered;
        target.DragEnter(data, c.keys, {}, effect);
        EXPECT_EQ(effect, c.expected);
        effect = c.offered;
        target.DragOver(c.keys, {}, effect);
        EXPECT_EQ(effect, c.expected);
    }
    // The move hook may refuse the place.
    target.refuseMoves = true;
    // Only a move offered and the hook vetoing it, so the answer is none.
    uint32_t effect = DROPEFFECT_MOVE;
    target.DragOver(0, {}, effect);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
}

// The program a file came from deletes it after a move: files are always copied, also when
// text travels with them, and refused where only a move is offered.
TEST(DropTargetEffects, FilesAreNeverMoved) {
    RecordingTarget target;
    target.AcceptText = target.AcceptFiles = true;
    TMemoryDataObject data = offer({"files", "text"});
    struct {
        uint32_t offered, expected;
    } cases[] = {{DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY}, {DROPEFFECT_MOVE, DROPEFFECT_NONE}};
    for (const auto& c : cases) {
        uint32_t effect = c.offered;
        target.DragEnter(data, 0, {}, effect);
        EXPECT_EQ(effect, c.expected);
        effect = c.offered;
        target.DragOver(0, {}, effect);
        EXPECT_EQ(effect, c.expected);
        effect = c.offered;
        target.Drop(data, 0, {}, effect);
        EXPECT_EQ(effect, c.expected);
    }
}

TEST(DropTargetEffects, AnObjectWithoutAFormatListIsRefusedQuietly) {
    MuteDataObject mute;
    // The reader raises on its own, while the target below catches it.
    EXPECT_THROW(TEnumFormats{mute}, Exception);
    RecordingTarget target;
    uint32_t effect = DROPEFFECT_COPY;
    // DragEnter still succeeds and answers none, with no formats recorded.
    EXPECT_EQ(target.DragEnter(mute, 0, {}, effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(target.DropFormats(), 0u);
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(target.Drop(mute, 0, {}, effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    // Drop returns before reading because DragEnter left FOk false, so only the enter hook ran.
    EXPECT_EQ(target.calls, QStringList{"enter"});
}

TEST(EnumFormats, ACellBlockThatClaimsMoreThanItHoldsGivesNoStream) {
    RegisterDragFormats();
    TMemoryDataObject data;
    // The count claims 255 bytes while only two follow the header.
    data.Add(DragFormats().fCells, QByteArray("\xFF\x00\x00\x00\x00\x00\x00\x00" "AB", 10));
    TEnumFormats e(data);
    EXPECT_TRUE(e.HasGridCells());
    EXPECT_EQ(e.Stream(), nullptr);
    // The object holds only cells, so each other reader reports its empty value.
    EXPECT_EQ(e.Col(), -1);
    EXPECT_EQ(e.Text(), QString());
    EXPECT_FALSE(e.ReadFiles());
}

TEST(SourceDataObject, OffersTextRichTextThenColumnAndCellsInOrder) {
    EnableRTFDrop(false);
    TSourceDataObject text("a\tb", "{\\rtf1 a}", -1, nullptr);
    std::shared_ptr<IEnumFORMATETC> e;
    ASSERT_EQ(text.EnumFormatEtc(DATADIR_GET, e), S_OK);
    // Next(2) fetches the first two of the three listed formats.
    TFormatEtc entries[2];
    uint32_t fetched = 0;
    EXPECT_EQ(e->Next(2, entries, &fetched), S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(entries[0].cfFormat, CF_TEXT);
    EXPECT_EQ(entries[1].cfFormat, CF_UNICODETEXT);
    EXPECT_EQ(entries[1].dwAspect, DVASPECT_CONTENT);
    EXPECT_EQ(entries[1].lindex, -1);
    EXPECT_EQ(entries[1].tymed, TYMED_HGLOBAL);
    // Asking for two when one is left returns S_FALSE with the rich text entry.
    EXPECT_EQ(e->Next(2, entries, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(entries[0].cfFormat, DragFormats().fRTF);
    EXPECT_EQ(e->Reset(), S_OK);
    // Skipping past the end gives S_FALSE and leaves nothing for Next.
    EXPECT_EQ(e->Skip(9), S_FALSE);
    EXPECT_EQ(e->Next(1, entries, &fetched), S_FALSE);
    EXPECT_EQ(text.EnumFormatEtc(DATADIR_SET, e), E_NOTIMPL);
    // A refused direction resets the enumerator to null.
    EXPECT_EQ(e, nullptr);

    TMemoryStream cells(QByteArray("XYZ"));
    TSourceDataObject all("t", "", 4, &cells);
    // The scripted driver records the names of the formats a drag offers.
    ScriptedDrag drag;
    std::shared_ptr<IDataObject> object = std::make_shared<TSourceDataObject>("t", "", 4, &cells);
    uint32_t effect = 0;
    DoDragDrop(object, std::make_shared<RecordingSource>(), DROPEFFECT_COPY, effect);
    EXPECT_EQ(drag.offered, QStringList({"CF_TEXT", "CF_UNICODETEXT", "Rich Text Format", "Grid Column",
                                         "TExStringGrid Cells"}));
    // A clone goes on from where its original stands.
    all.EnumFormatEtc(DATADIR_GET, e);
    // Skipping text, Unicode text and rich text leaves the column next for the clone.
    e->Skip(3);
    std::shared_ptr<IEnumFORMATETC> clone;
    e->Clone(clone);
    clone->Next(1, entries, nullptr);
    EXPECT_EQ(entries[0].cfFormat, DragFormats().fCol);
}

TEST(SourceDataObject, GivesEachFormatItsBlockAndRefusesWhatItLacks) {
    const TDragFormats& f = DragFormats();
    TMemoryStream cells(QByteArray("XYZ"));
    TSourceDataObject data("Ab", "{\\rtf1 Ab}", 7, &cells);
    TStgMedium m;
    auto get = [&](TClipFormat cf, uint32_t tymed = TYMED_HGLOBAL) {
        TFormatEtc fe{cf};
        fe.tymed = tymed;
        return data.GetData(fe, m);
    };
    ASSERT_EQ(get(CF_TEXT), S_OK);
    // Eight-bit text with its zero terminator, three bytes.
    EXPECT_EQ(m.hGlobal, QByteArray("Ab", 3));
    ASSERT_EQ(get(CF_UNICODETEXT), S_OK);
    // UTF-16 little-endian units with a two-byte terminator, six bytes.
    EXPECT_EQ(m.hGlobal, QByteArray("A\0b\0\0\0", 6));
    ASSERT_EQ(get(f.fCol), S_OK);
    EXPECT_EQ(m.hGlobal, QByteArray("\x07\0\0\0", 4));
    ASSERT_EQ(get(f.fCells), S_OK);
    EXPECT_EQ(m.hGlobal, QByteArray("\x03\0\0\0\0\0\0\0XYZ", 11));
    // Refused while the rich text switch is off, though rich text was given.
    EXPECT_EQ(get(f.fRTF), DV_E_FORMATETC);
    EnableRTFDrop(true);
    ASSERT_EQ(get(f.fRTF), S_OK);
    EXPECT_EQ(m.hGlobal, QByteArray("{\\rtf1 Ab}", 11));
    // Combining HGLOBAL with another medium is refused, because QueryGetData asks for HGLOBAL
    // alone.
    EXPECT_EQ(get(CF_TEXT, TYMED_HGLOBAL | 2), DV_E_FORMATETC);
    EXPECT_EQ(get(CF_HDROP), DV_E_FORMATETC);
    // The refusal leaves the cleared medium.
    EXPECT_EQ(m.tymed, TYMED_NULL);
    TSourceDataObject noRich("Ab", "", -1, nullptr);
    TFormatEtc rtf{f.fRTF};
    // QueryGetData passes on the text, but GetData refuses because no rich text was given.
    EXPECT_EQ(noRich.GetData(rtf, m), DV_E_FORMATETC);
    EXPECT_EQ(noRich.QueryGetData(TFormatEtc{f.fCol}), DV_E_FORMATETC);
    EnableRTFDrop(false);
}

TEST(DropSource, ReleaseDropsEscapeCancelsAndBothEndTheDrag) {
    RecordingSource source;
    // Button still held: the drag goes on and nothing ends.
    EXPECT_EQ(source.QueryContinueDrag(false, MK_LBUTTON), S_OK);
    EXPECT_EQ(source.ended, 0);
    EXPECT_EQ(source.QueryContinueDrag(false, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(source.QueryContinueDrag(true, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source.ended, 2);
    // QueryDrag ran on all three polls, whatever the answer.
    EXPECT_EQ(source.queries, 3);
    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
    EXPECT_TRUE(source.NoAccept());
    source.GiveFeedback(DROPEFFECT_COPY);
    EXPECT_FALSE(source.NoAccept());
    EXPECT_EQ(source.effects, (std::vector<uint32_t>{DROPEFFECT_NONE, DROPEFFECT_COPY}));
}

TEST(BeginTextDrag, ADropNobodyTakesIsCancelledWhateverTheLoopSays) {
    TForm window(nullptr);
    auto target = std::make_shared<RecordingTarget>();
    // The target vetoes every move, so the last feedback the source sees is no effect.
    target->refuseMoves = true;
    RegisterDragDrop(window, target);
    ScriptedDrag drag;
    drag.dropAt(window, {5, 5});
    auto source = std::make_shared<RecordingSource>();
    uint32_t effect = 99;
    // runDrag turns the loop's answer into a cancel because the last feedback was none.
    EXPECT_EQ(BeginTextDrag(source, "x", "", nullptr, DROPEFFECT_COPY | DROPEFFECT_MOVE, effect), DRAGDROP_S_CANCEL);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(source->ended, 1);

    target->refuseMoves = false;
    // With moves allowed again, the column drag ends in a drop with a copy, the only effect
    // offered.
    EXPECT_EQ(BeginColumnDrag(source, 2, DROPEFFECT_COPY, effect), DRAGDROP_S_DROP);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    EXPECT_EQ(drag.offered.last(), "Grid Column");
    // The column's object lists text too, so a target that takes text takes the column.
    EXPECT_EQ(target->calls.last(), "col:2");
    RevokeDragDrop(window);
}

TEST(DesktopData, FilesLinksAndTextComeAcrossAsTheirFormats) {
    QMimeData fromFiles;
    fromFiles.setUrls({QUrl::fromLocalFile("/tmp/one.csv"), QUrl::fromLocalFile("/tmp/two.xls")});
    // Although the text holds a file link, only the files hook is called below.
    fromFiles.setText("file:///tmp/one.csv");
    RecordingTarget target;
    uint32_t effect = DROPEFFECT_COPY;
    std::shared_ptr<TMemoryDataObject> files = DataObjectFromMimeData(fromFiles);
    target.DragEnter(*files, 0, {}, effect);
    target.Drop(*files, 0, {}, effect);
    EXPECT_EQ(target.calls.mid(1), QStringList{"files:/tmp/one.csv|/tmp/two.xls"});

    QMimeData fromBrowser;
    fromBrowser.setUrls({QUrl("http://127.0.0.1/page")});
    RecordingTarget second;
    std::shared_ptr<TMemoryDataObject> link = DataObjectFromMimeData(fromBrowser);
    second.DragEnter(*link, 0, {}, effect);
    second.Drop(*link, 0, {}, effect);
    // A browser link arrives as both text and a URL, each carrying the address.
    EXPECT_EQ(second.calls.mid(1), QStringList({"text:http://127.0.0.1/page", "url:http://127.0.0.1/page"}));

    // Out and back: what a grid offers reaches another program under the same names.
    TMemoryStream cells(QByteArray("XYZ"));
    // On only while the grid's object is converted, so the rich text goes out with it.
    EnableRTFDrop(true);
    TSourceDataObject out("Ab", "{\\rtf1 Ab}", -1, &cells);
    std::unique_ptr<QMimeData> mime(MimeDataFromDataObject(out));
    EnableRTFDrop(false);
    EXPECT_EQ(mime->text(), "Ab");
    EXPECT_EQ(mime->data("text/rtf"), "{\\rtf1 Ab}");
    std::shared_ptr<TMemoryDataObject> back = DataObjectFromMimeData(*mime);
    TEnumFormats e(*back);
    EXPECT_EQ(e.Text(), "Ab");
    EXPECT_EQ(e.RTF(), "{\\rtf1 Ab}");
    ASSERT_NE(e.Stream(), nullptr);
    // Stream reads the block again on each call, so a second call gives a fresh stream.
    EXPECT_EQ(e.Stream()->Memory(), "XYZ");
}

// The toolkit's own drop event reaches the target registered for the window, which answers it.
TEST(DesktopData, TheToolkitsDropReachesTheRegisteredWindow) {
    QtBackend backend;
    SetWindowBackend(&backend);
    {
        TForm window(nullptr);
        window.SetBounds(0, 0, 200, 100);
        // Creates the widget the backend keeps in BackendData.
        window.HandleNeeded();
        auto* widget = static_cast<QWidget*>(window.BackendData);
        // Drops are off until a target is registered and off again once it is revoked.
        EXPECT_FALSE(widget->acceptDrops());
        auto target = std::make_shared<RecordingTarget>();
        RegisterDragDrop(window, target);
        EXPECT_TRUE(widget->acceptDrops());
        QMimeData data;
        data.setText("from elsewhere");
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(widget, &enter);
        EXPECT_TRUE(enter.isAccepted());
        // Ctrl held, so the target's rule answers a copy.
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // No key held and a move offered, so the drop answers a move.
        EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
        EXPECT_EQ(target->calls, QStringList({"enter", "text:from elsewhere"}));
        RevokeDragDrop(window);
        EXPECT_FALSE(widget->acceptDrops());
    }
    // The backend is removed after the window's scope has ended.
    SetWindowBackend(nullptr);
}

}  // namespace

namespace {

// A handler that raises inside the loop leaves it: the loop counts as ended, so that nothing
// noted for it is taken for a drag still running.
class RaisingDrag : public TDragDriver {
public:
    // Installs itself as the drag driver while it lives and removes itself on destruction.
    RaisingDrag() { SetDragDriver(this); }
    ~RaisingDrag() override { SetDragDriver(nullptr); }
    HRESULT DoDragDrop(const std::shared_ptr<IDataObject>&, const std::shared_ptr<IDropSource>&, uint32_t,
                       uint32_t&) override {
        // Records whether the loop counted as running when the handler raised.
        runningInside = DragLoopRunning();
        throw Exception("raised by a drop handler");
    }
    bool runningInside = false;
};

TEST(DragLoop, EndsWhenAHandlerRaisesInsideIt) {
    RaisingDrag drag;
    // Snapshots of the global counters, so the check holds whatever earlier tests ran.
    const uint64_t started = DragLoopsStarted(), ended = DragLoopsEnded();
    uint32_t effect = DROPEFFECT_NONE;
    // The exception passes through runDrag and BeginColumnDrag to the caller.
    EXPECT_THROW(BeginColumnDrag(std::make_shared<RecordingSource>(), 1, DROPEFFECT_COPY, effect), Exception);
    EXPECT_TRUE(drag.runningInside);
    EXPECT_FALSE(DragLoopRunning());
    EXPECT_EQ(DragLoopsStarted(), started + 1);
    EXPECT_EQ(DragLoopsEnded(), ended + 1);
}

}  // namespace

namespace {

// Rich text blocks as the grid and other programs leave them, read to the same text on a drop
// as on a paste; a raw byte above 127 that is no UTF-8 is Windows-1252, as rich text declares.
TEST(RichTextBlocks, AreReadInTheFormTheyWereWrittenIn) {
    // A literal é and its rich text escape, so each encoding of the block must read back to the
    // same text.
    const QString rtf = QStringLiteral("{\\rtf1 caf\u00E9 \\'e9}");
    const QString wideFirst = QStringLiteral("\u5C7B{\\b x}");  // its first unit's bytes are "{\"
    const QByteArray utf16 = UnicodeTextBlock(rtf);
    const struct {
        const char* what;
        QByteArray block;
        QString text;
    } cases[] = {
        {"the grid's UTF-16 units", utf16, rtf},
        {"the grid's units opening with the bytes of \"{\\\"", UnicodeTextBlock(wideFirst), wideFirst},
        {"UTF-16 units with an odd byte after their zero", utf16 + 'x', rtf},
        {"UTF-16 units with their byte-order mark", "\xFF\xFE" + utf16, rtf},
        {"8-bit UTF-8", rtf.toUtf8() + '\0', rtf},
        {"8-bit UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + rtf.toUtf8() + '\0', rtf},
        {"8-bit Windows-1252", QByteArray("{\\rtf1 caf\xE9 \\'e9}") + '\0', rtf},
        {"8-bit without its zero, odd in length", QByteArray("{\\rtf1 a}"), "{\\rtf1 a}"},
        {"8-bit opening with a line break", QByteArray("\r\n{\\rtf1 a}") + '\0', "\r\n{\\rtf1 a}"},
    };
    // The case's description names a failing case in the output.
    for (const auto& c : cases) EXPECT_EQ(TextFromRichTextBlock(c.block), c.text) << c.what;
}

TEST(RichTextBlocks, ADropOfAnotherProgramsRichTextReadsAsAPaste) {
    EnableRTFDrop(true);
    RecordingTarget target;
    TMemoryDataObject data;
    RegisterDragFormats();
    // A raw 0xE9 byte that is no UTF-8, read as Windows-1252 into é.
    data.Add(DragFormats().fRTF, QByteArray("{\\rtf1 caf\xE9}") + '\0');
    uint32_t effect = DROPEFFECT_COPY;
    target.DragEnter(data, MK_LBUTTON, {10, 10}, effect);
    target.Drop(data, 0, {10, 10}, effect);
    EnableRTFDrop(false);
    // The rich text hook receives the decoded text, the same as a paste would.
    EXPECT_EQ(target.calls.mid(1), QStringList({QStringLiteral("rtf:{\\rtf1 caf\u00E9}")}));
}

}  // namespace
