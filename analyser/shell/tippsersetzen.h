#pragma once

class QString;
class TSitzung;

// Before a command that writes its own numbers into the rows (the back-test,
// the draw comparison): asks when unlocked rows hold tips, then keeps the rows
// for the undo. False when the player keeps the tips; the command then ends.
bool TippsErsetzen(TSitzung& sitzung, const QString& befehl);
