// One step of the slideshow on a 100,000-record archive: the step to record
// 2 against the step to record 99,999, which must cost the same, since a
// step opens the archive, counts its records from the file's size and reads
// one record by position. Then the step to a record whose photo is a
// camera's 24-megapixel JPEG against decoding that file whole: the photo is
// decoded no larger than the screen needs, so the step costs well under
// half of that.
#include "BenchWindows.h"

#include "archive/EmployeeRecord.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "media/Slideshow_Dipendenti.h"
#include "platform/PhotoView.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"

#include <QLabel>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr int kRecords = 100'000;
constexpr qint64 kPhotoRecord = 7;

// A program directory with the archive and one large photo, built once for
// the run, and the slideshow over it.
frmSlideshow_Dipendenti &window()
{
    static QTemporaryDir dir;
    static frmSlideshow_Dipendenti *w = [] {
        ProgramDir::setPath(dir.path());
        if (!SampleArchive::write(DataFiles::archive(), kRecords) ||
            !SamplePhotos::write(DataFiles::photo(kPhotoRecord),
                                 SamplePhotos::portrait().scaled(4000, 6000, Qt::IgnoreAspectRatio), "jpg"))
            std::abort();
        return new frmSlideshow_Dipendenti(nullptr);
    }();
    return *w;
}

void step(benchmark::State &state, qint64 target)
{
    frmSlideshow_Dipendenti &w = window();
    const QString from = QString::number(target - 1);
    const QString expected = QString::number(target);
    for (auto _ : state) {
        w.lblPosizione()->setText(from);
        w.cmdAvantiClick();
        if (w.lblPosizione()->text() != expected) {
            state.SkipWithError("the step did not happen");
            break;
        }
    }
}

void BM_SlideshowStep(benchmark::State &state)
{
    step(state, state.range(0));
}

void BM_SlideshowLargePhoto(benchmark::State &state)
{
    step(state, kPhotoRecord);
    if (window().imgFoto()->picture().width() > window().photoArea().width())
        state.SkipWithError("the photo was not fitted");
}

void BM_DecodeLargePhoto(benchmark::State &state)
{
    window();
    for (auto _ : state) {
        const QImage photo = PictureFile::read(DataFiles::photo(kPhotoRecord));
        if (photo.isNull()) {
            state.SkipWithError("the photo did not load");
            break;
        }
        benchmark::DoNotOptimize(photo.constBits());
    }
}

} // namespace

BENCHMARK(BM_SlideshowStep)->Arg(2)->Arg(kRecords - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLargePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlideshowLargePhoto)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchWindows::main(argc, argv,
                              {{"BM_SlideshowStep/99999", "BM_SlideshowStep/2", 1.5},
                               {"BM_SlideshowLargePhoto", "BM_DecodeLargePhoto", 0.5}});
}
