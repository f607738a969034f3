/*
    Export macro of liblexora.
*/
#ifndef LEXORA_EXPORT_H
#define LEXORA_EXPORT_H

#include <QtCore/qglobal.h>

#if defined(LEXORA_STATIC)
#define LEXORA_EXPORT
#elif defined(LEXORA_BUILDING_LIBRARY)
#define LEXORA_EXPORT Q_DECL_EXPORT
#else
#define LEXORA_EXPORT Q_DECL_IMPORT
#endif

#endif
