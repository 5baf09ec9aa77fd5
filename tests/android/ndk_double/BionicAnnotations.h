// SPDX-License-Identifier: MIT
#pragma once
// Bionic's availability annotations, which the platform headers use and glibc's
// <sys/cdefs.h> does not define. Included before anything else in the glue test's sources.
#ifndef __INTRODUCED_IN
#define __INTRODUCED_IN(api)
#endif
#ifndef __DEPRECATED_IN
#define __DEPRECATED_IN(api)
#endif
#ifndef __REMOVED_IN
#define __REMOVED_IN(api)
#endif
