#pragma once
// Last words of a crashing process: a terminate handler, chained in front of the previous one,
// that hands a description of the exception that ended the process to a recorder before the
// process aborts.

#include <string>

namespace vantor {

class FatalErrorCapture {
public:
    // Called at most once per process, on the thread that terminates. Must not throw.
    using Recorder = void (*)(const std::string& description);

    // Installs the handler once per process; later calls only replace the recorder.
    static void install(Recorder recorder);

    // "<type>: <what>" of the exception being handled, "unknown exception" for one that is not
    // a std::exception, "no exception" outside a handler. Shortened to at most 1000 bytes.
    static std::string describeCurrentException();
};

}  // namespace vantor
