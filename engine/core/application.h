#pragma once
// Asking the program to end: the frame loop finishes the current frame and exits normally, so
// nothing is cut off mid-write.

namespace engine {

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    // Tests and a new run start without a pending request.
    static void ResetQuit();
};

} // namespace engine
