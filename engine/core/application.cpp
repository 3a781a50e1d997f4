/*
 * A single process-wide flag: Quit sets it, and it stays set until ResetQuit.
 */
#include "engine/core/application.h"

namespace engine {
namespace {
bool gQuit = false;
} // namespace

void Application::Quit() { gQuit = true; }
bool Application::QuitRequested() { return gQuit; }
void Application::ResetQuit() { gQuit = false; }

} // namespace engine
