#pragma once
// --export-save FILE and --import-save FILE: the save code through a file, without starting
// the game. An import reads the whole code first, shows what it holds next to what it would
// replace, and asks on the terminal (a "y" line on stdin) before it changes anything.
#include <cstdio>
#include <string>

class SaveTransfer {
public:
    // Exit codes: 0 done, 1 refused or failed (said on stderr), 4 the player said no.
    static int Export(const std::string& file);
    static int Import(const std::string& file, std::FILE* answers);
};
