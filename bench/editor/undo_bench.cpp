// The editor's undo on a large set (40 mats, each with objects and
// activities): what one edit and one Ctrl+Z cost the teacher, beside the
// floor of writing the set once into memory, which any snapshot of it needs.
// The "held_kib" counter is the memory a hundred steps keep, beside
// "set_kib", the size of the set itself.
//
//   build/bench/editor_bench --benchmark_filter=Undo
#include "editordocument.h"
#include "editorundo.h"
#include "matset.h"

#include <QBuffer>
#include <QColor>
#include <QSet>
#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TKVEditorDocument> largeSet()
{
    auto doc = std::make_unique<TKVEditorDocument>(TKVEditorMode::For(TKVEditMode::Teacher, TKVStartupFolders()),
                                                   TKVStartupFolders());
    for (int m = 0; m < 40; ++m) {
        auto mat = std::make_unique<TKVMat>();
        mat->ID = 1000 + m;
        mat->Location = LocationShared;
        mat->Cols = 8;
        mat->Rows = 8;
        mat->Name = QStringLiteral("Mat %1").arg(m);
        for (int o = 0; o < 30; ++o)
            mat->AddObject(200 + o % 20, 0, TVector4f(float(o), 0, float(-o), 0));
        for (int a = 0; a < 5; ++a) {
            auto activity = std::make_unique<TActivity>();
            activity->Instructions = QStringLiteral("Visit the pond, then go round the tree %1").arg(a);
            mat->AddActivity(std::move(activity));
        }
        doc->mats().push_back(std::move(mat));
    }
    doc->setCurrentMat(0);
    doc->markModified(QStringLiteral("Make the set"));
    return doc;
}

// The floor: the whole set written once into memory.
void BM_UndoFloorWriteSetOnce(benchmark::State &state)
{
    const auto doc = largeSet();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TKVWriter writer(&buffer);
        WriteMats(writer, doc->mats(), false);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_UndoFloorWriteSetOnce)->Unit(benchmark::kMicrosecond);

// One edit of the mat on show becoming a step.
void BM_UndoOneEdit(benchmark::State &state)
{
    const auto doc = largeSet();
    int n = 0;
    for (auto _ : state) {
        doc->SetGridColour(QColor(n % 256, n / 256 % 256, 0));
        ++n;
    }
}
BENCHMARK(BM_UndoOneEdit)->Unit(benchmark::kMicrosecond);

// Ctrl+Z and Ctrl+Shift+Z of that edit (the window's redraw not counted).
void BM_UndoStepBackAndForth(benchmark::State &state)
{
    const auto doc = largeSet();
    doc->SetGridColour(QColor(255, 0, 0));
    for (auto _ : state) {
        doc->undoStack().undo();
        doc->undoStack().redo();
    }
}
BENCHMARK(BM_UndoStepBackAndForth)->Unit(benchmark::kMicrosecond);

// A hundred steps on one mat: what the history keeps.
void BM_UndoHundredStepsHeld(benchmark::State &state)
{
    qint64 held = 0, set = 0;
    for (auto _ : state) {
        const auto doc = largeSet();
        for (int i = 0; i < TKVEditorDocument::UndoLimit; ++i)
            doc->SetGridColour(QColor(i, 0, 0));
        QSet<const char *> seen;
        held = 0;
        for (int i = 0; i < doc->undoStack().count(); ++i) {
            const auto *step = static_cast<const TKVEditorEditCommand *>(doc->undoStack().command(i));
            for (const auto *snapshot : {&step->before(), &step->after()})
                for (const QByteArray &bytes : snapshot->Mats)
                    if (!seen.contains(bytes.constData())) {
                        seen.insert(bytes.constData());
                        held += bytes.size();
                    }
        }
        set = 0;
        for (const QByteArray &bytes : TKVEditorSnapshot::MatsOf(doc->mats()))
            set += bytes.size();
    }
    state.counters["held_kib"] = double(held) / 1024.0;
    state.counters["set_kib"] = double(set) / 1024.0;
}
BENCHMARK(BM_UndoHundredStepsHeld)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
