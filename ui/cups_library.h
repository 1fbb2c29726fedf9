// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The print system's library (libcups), loaded the first time something is
// printed rather than at start-up: it brings a TLS, a Kerberos and a service
// discovery library along, which a start would otherwise load, and which
// only printing uses.
//
//   QString why;
//   const CupsLibrary* cups = LoadCups(why);
//   if (!cups) return Fail(why);      // "the print system is not installed ..."
//   http_t* http = cups->httpConnect2(...);
// The test seam ScopedCupsLibraryFile is in print_system.h.
#pragma once

#include <QString>

#include <cups/cups.h>

namespace tav::ui::print_system {

// Every function of the library that the program calls.
#define TAV_CUPS_FUNCTIONS(X)                                                                      \
    X(cupsCancelJob2)                                                                              \
    X(cupsCreateJob)                                                                               \
    X(cupsDoRequest)                                                                               \
    X(cupsEncryption)                                                                              \
    X(cupsFinishDocument)                                                                          \
    X(cupsFreeDests)                                                                               \
    X(cupsGetNamedDest)                                                                            \
    X(cupsGetOption)                                                                               \
    X(cupsLastError)                                                                               \
    X(cupsLastErrorString)                                                                         \
    X(cupsServer)                                                                                  \
    X(cupsSetServer)                                                                               \
    X(cupsStartDocument)                                                                           \
    X(cupsUser)                                                                                    \
    X(cupsWriteRequestData)                                                                        \
    X(httpAssembleURIf)                                                                            \
    X(httpClose)                                                                                   \
    X(httpConnect2)                                                                                \
    X(httpSetTimeout)                                                                              \
    X(ippAddInteger)                                                                               \
    X(ippAddString)                                                                                \
    X(ippAddStrings)                                                                               \
    X(ippDelete)                                                                                   \
    X(ippFindAttribute)                                                                            \
    X(ippGetCollection)                                                                            \
    X(ippGetInteger)                                                                               \
    X(ippGetStatusCode)                                                                            \
    X(ippGetString)                                                                                \
    X(ippNewRequest)                                                                               \
    X(ippPort)                                                                                     \
    X(pwgMediaForLegacy)                                                                           \
    X(pwgMediaForPPD)                                                                              \
    X(pwgMediaForPWG)

// The library's functions, each under its own name and with its own type.
struct CupsLibrary {
#define TAV_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    TAV_CUPS_FUNCTIONS(TAV_CUPS_POINTER)
#undef TAV_CUPS_POINTER
};

// The file loaded: the library's soname.
inline constexpr const char* kCupsLibraryFile = "libcups.so.2";

// The library, loaded on first use and kept for the rest of the run; null
// when it cannot be loaded, with why in the user's words.
const CupsLibrary* LoadCups(QString& why);

} // namespace tav::ui::print_system
