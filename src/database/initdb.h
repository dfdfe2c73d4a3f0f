#pragma once

// Opens the record store of the current mode as the default connection.
class Initdb
{
public:
    void inittable();
};
