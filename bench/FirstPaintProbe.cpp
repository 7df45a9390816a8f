// Loaded into a Qt program with LD_PRELOAD by the benchmark: when the program's first
// window has been painted completely, it writes the wall-clock time and the peak
// resident memory to the file named by BENCH_OUT and ends the program. The program
// itself carries no benchmark code.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

class Probe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!armed_ && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            armed_ = true;
            // Runs once the whole paint pass, children and flush included, is over.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                if (FILE *out = std::fopen(std::getenv("BENCH_OUT"), "w")) {
                    std::fprintf(out, "%lld %ld\n",
                                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                 PeakResidentKiB());
                    std::fclose(out);
                }
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool armed_ = false;
};

void Install()
{
    if (std::getenv("BENCH_OUT"))
        QCoreApplication::instance()->installEventFilter(new Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
