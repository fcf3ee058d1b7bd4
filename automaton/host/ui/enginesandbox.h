#pragma once

// The browser engine's sandbox refuses to start for the superuser; for
// everybody else it stays on.
namespace EngineSandbox {

// Call before the application object exists. For the superuser the sandbox
// is switched off through the engine's own switch, which holds whatever
// other engine flags the environment already gives.
void prepare(bool runsAsRoot);

}  // namespace EngineSandbox
