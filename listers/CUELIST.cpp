/*
 * Hands the command line to the film lister and returns its exit code.
 */
#include "listers/Lister.h"

int main(int argc, char** argv)
{
    return kelvor::ListFilmIndex(argc, argv);
}
