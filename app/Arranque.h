// Start-up of the game window: the load handler that is the whole start-up.
#pragma once

class Volderix;

// False when another game holds the working folder: the player has been told, and the program
// ends without writing anything. A step that fails with no notice of its own throws FalloArranque.
bool Form_Load(Volderix& v);
