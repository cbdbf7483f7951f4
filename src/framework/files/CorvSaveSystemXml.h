/*
 * Saves and loads data as XML through the plain file functions, and as binary XML in memory. In
 * both forms ViewOf gives the serialiser its access to the data, and reading fills a fresh value,
 * so T must be default constructible. Pass the same known types to both directions.
 */
#pragma once

#include "engine/serial/XmlForm.h"
#include "framework/files/CorvSaveSystem.h"

/// The XML forms: text in files, packed in memory.
namespace Corvane::CorvSaveSystem {

template <class T>
void SaveXML(const T& data, KnownTypes knownTypes, std::string_view path, bool usePersistantDataPath = true)
{
    const PrefixMap prefixes{{"arr", std::string(XmlNamespace::Arrays)}, {"dic", std::string(XmlNamespace::Base)}};
    SaveOnlyBytes(WriteXml(ViewOf(data), knownTypes, prefixes), path, usePersistantDataPath);
}

template <class T>
std::optional<T> LoadXML(KnownTypes knownTypes, std::string_view path, bool usePersistantDataPath = true)
{
    // SaveXML adds no byte-order mark, but LoadText drops one if it is there, so files with and
    // without it load.
    const std::optional<std::string> text = LoadText(path, usePersistantDataPath);
    if (!text)
        return std::nullopt;
    T data{};
    ReadXml(ViewOf(data), *text, knownTypes);
    return data;
}

template <class T>
std::string SaveAsXMLBytes(const T& data, KnownTypes knownTypes)
{
    return WriteBinaryXml(ViewOf(data), knownTypes);
}

template <class T>
T LoadXMLBytes(std::string_view bytes, KnownTypes knownTypes)
{
    T data{};
    ReadBinaryXml(ViewOf(data), bytes, knownTypes);
    return data;
}

/// A deep copy of what a document would hold of `data`.
template <class T>
T TempSaveAndLoadXML(const T& data, KnownTypes knownTypes)
{
    // The copy goes through memory only, and no file is touched.
    return LoadXMLBytes<T>(SaveAsXMLBytes(data, knownTypes), knownTypes);
}

}  // namespace Corvane::CorvSaveSystem
