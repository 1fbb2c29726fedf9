// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/cups_library.h"

#include "ui/print_system.h"

#include <dlfcn.h>
#include <map>
#include <memory>

namespace tav::ui::print_system {

namespace {

QString& FileToLoad() {
    static QString file = QString::fromLatin1(kCupsLibraryFile);
    return file;
}

// A symbol's address as the function pointer it is.
template <typename Function> bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

QString NotInstalled(const QString& file, const char* error) {
    return QStringLiteral("the print system is not installed: %1 cannot be loaded (%2)")
        .arg(file, QString::fromLocal8Bit(error != nullptr ? error : "no reason given"));
}

std::unique_ptr<CupsLibrary> Load(const QString& file, QString& why) {
    // Never unloaded: the library keeps state of its own between prints.
    void* handle = dlopen(file.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        why = NotInstalled(file, dlerror());
        return nullptr;
    }
    auto library = std::make_unique<CupsLibrary>();
#define TAV_CUPS_RESOLVE(name)                                                                     \
    if (!Resolve(handle, #name, library->name)) {                                                  \
        why = QStringLiteral("the print system's library %1 is too old: it has no %2")             \
                  .arg(file, QStringLiteral(#name));                                               \
        return nullptr;                                                                            \
    }
    TAV_CUPS_FUNCTIONS(TAV_CUPS_RESOLVE)
#undef TAV_CUPS_RESOLVE
    return library;
}

} // namespace

const CupsLibrary* LoadCups(QString& why) {
    // A library once loaded is kept; a missing one is looked for again at
    // the next print, so that installing it helps without a restart.
    static std::map<QString, std::unique_ptr<CupsLibrary>> loaded;
    const QString& file = FileToLoad();
    std::unique_ptr<CupsLibrary>& library = loaded[file];
    if (!library) library = Load(file, why);
    return library.get();
}

ScopedCupsLibraryFile::ScopedCupsLibraryFile(QString file) : file_(FileToLoad(), std::move(file)) {}

} // namespace tav::ui::print_system
