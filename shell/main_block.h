#pragma once

// Takes the program folder and its configurations folder for this run, so that no second copy
// of the program works on the same configurations. When another copy holds either, or either
// cannot be locked, says so with the reason and answers false: the program then ends without
// opening the folder.
bool Take_Program_Folder();
// Lets go of the folders (the end of the run, or a test).
void Release_Program_Folder();

// Creates the program's windows once, in their order; the first becomes the main window.
void Create_Program_Windows();
