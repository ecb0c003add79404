/*
 * Creates the renderer on the first call and returns the same pointer afterwards.
 */
#include "KtSvgTransformPng.h"

KtSvgTransformPng* KtSvgTransformPng::instance()
{
    static KtSvgTransformPng* s_instance = new KtSvgTransformPng;
    return s_instance;
}
