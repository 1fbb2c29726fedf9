/*
 * Hands the standard streams, unsynchronised before their first use, to RunEvalCli.
 */
#include "tools/eval_cli.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return tav::RunEvalCli(argc, argv, std::cin, std::cout, std::cerr);
}
