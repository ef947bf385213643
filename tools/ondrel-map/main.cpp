/*
 * Runs MapTool on the arguments after the program name and exits with its answer.
 */
#include <iostream>
#include <string>
#include <vector>

#include "MapTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return maptool::MapTool(std::cout, std::cerr).run(arguments);
}
