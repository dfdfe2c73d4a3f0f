#pragma once

#include <QString>

// Copies of resources and files into the working directory.
class Tools
{
public:
    // Copies only when the destination does not exist yet.
    static void copyFiletoPath(QString source_file, QString destfile);
    // Replaces the destination.
    static void copyFileForce(QString source_file, QString destfile);
};
