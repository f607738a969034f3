/**
 * @file lexora_export.h
 * @brief The export macro of liblexora.
 */
#ifndef LEXORA_EXPORT_H
#define LEXORA_EXPORT_H

#include <QtCore/qglobal.h>

#ifdef LEXORA_DOXYGEN
/**
 * Marks a class or function as part of the library's exported interface. Define
 * LEXORA_STATIC when linking the library's objects statically.
 */
#define LEXORA_EXPORT
#elif defined(LEXORA_STATIC)
#define LEXORA_EXPORT
#elif defined(LEXORA_BUILDING_LIBRARY)
#define LEXORA_EXPORT Q_DECL_EXPORT
#else
#define LEXORA_EXPORT Q_DECL_IMPORT
#endif

#endif
