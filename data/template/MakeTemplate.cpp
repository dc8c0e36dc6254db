// Builds the shipped working file: make_template <csv folder> <target file>.
#include <exception>
#include <iostream>

#include "league/TemplateBuilder.h"
#include "platform/Settings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_template <csv folder> <target file>\n";
        return 2;
    }
    try {
        BuildTemplateDatabase(argv[1], argv[2], Settings{}.DatabasePassword);
    } catch (const std::exception& e) {
        std::cerr << "make_template: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
