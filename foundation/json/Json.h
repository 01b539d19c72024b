#pragma once

// Every token class, the reader and the writer: what code that works with documents includes.
#include "foundation/json/IToJson.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JCollection.h"
#include "foundation/json/JNone.h"
#include "foundation/json/JNumber.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"
#include "foundation/json/JToken.h"
#include "foundation/json/JType.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
