/*
 * Hands the command line to the archive lister and returns its exit code.
 */
#include "listers/Lister.h"

int main(int argc, char** argv)
{
    return kelvor::ListArchiveIndex(argc, argv);
}
