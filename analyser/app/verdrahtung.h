#pragma once

class TForm1;

// Connects the commands of every subsystem to the main window's controls.
// The program and the window tests call it right after creating the window,
// so both run the same wiring. Each subsystem adds its one line here.
void verdrahten(TForm1& form);
