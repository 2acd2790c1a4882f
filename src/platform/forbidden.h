#pragma once
// Forced into every translation unit of the portable program: it reaches
// files and the system only through Platform, so direct library access to
// them is a compile error there.

#include <cstdio>
#include <cstdlib>
#include <fstream>

#define fopen FORBIDDEN_use_Platform_for_files
#define freopen FORBIDDEN_use_Platform_for_files
#define getenv FORBIDDEN_no_environment_variables
#define ifstream FORBIDDEN_use_Platform_for_files
#define ofstream FORBIDDEN_use_Platform_for_files
#define fstream FORBIDDEN_use_Platform_for_files
