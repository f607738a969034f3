#Requires -Version 7.0
<#
.SYNOPSIS
    Copies a built site to one or more web servers.
.DESCRIPTION
    Builds the archive, uploads it and restarts the application pool.
    TODO: add a -WhatIf dry run
.PARAMETER ComputerName
    The servers to deploy to.
.EXAMPLE
    ./Deploy-Site.ps1 -ComputerName web01, web02 -Verbose
#>
[CmdletBinding(SupportsShouldProcess = $true)]
param(
    [Parameter(Mandatory, Position = 0)]
    [ValidateNotNullOrEmpty()]
    [string[]] $ComputerName,

    [ValidateSet('Staging', 'Production')]
    [string] $Environment = 'Staging',

    [int] $TimeoutSeconds = 0x3C,
    [Parameter(Mandatory=$false)][ValidateScript({ Test-Path $_ })][string]$LogPath,
    [switch] $Force
)

Set-StrictMode -Version Latest
$ErrorActionPreference = 'Stop'
$root = Split-Path -Parent $PSScriptRoot
$commit = & git -C $root rev-parse --short HEAD 2>&1
$maxSize = 512MB
$ratio = 1.5e3

#region Helpers
function Write-Log {
    param([string] $Message, [ConsoleColor] $Color = [ConsoleColor]::Gray)
    $stamp = (Get-Date).ToString('HH:mm:ss')
    Write-Host "[$stamp] $Message" -ForegroundColor $Color
}

class DeployTarget {
    [string] $Name
    [int] $Port = 443
    hidden [datetime] $Started

    DeployTarget([string] $name) {
        $this.Name = $name
        $this.Started = [datetime]::Now
    }

    [string] ToString() { return "$($this.Name):$($this.Port)" }
}

enum Stage { Build; Upload; Restart }
#endregion

$archive = Join-Path $env:TEMP "site-$(Get-Date -Format yyyyMMdd).zip"
if (-not (Test-Path $archive) -or $Force) {
    Compress-Archive -Path "$root\dist\*" -DestinationPath $archive -Force
} elseif ((Get-Item $archive).Length -gt $maxSize) {
    throw "Archive too large: $((Get-Item $archive).Length / 1MB) MB"
}

$targets = foreach ($name in $ComputerName) { [DeployTarget]::new($name) }
$results = @{}
$failed = @()

foreach ($t in $targets) {
    try {
        Write-Log "Deploying to $($t.Name) (stage: $([Stage]::Upload))"
        $session = New-PSSession -ComputerName $t.Name -ErrorAction Stop
        Copy-Item $archive -Destination 'C:\inetpub\' -ToSession $session
        Invoke-Command -Session $session -ScriptBlock {
            param($path)
            Expand-Archive -Path $path -DestinationPath 'C:\inetpub\site' -Force
            Restart-WebAppPool -Name 'Site'
        } -ArgumentList "C:\inetpub\$(Split-Path $archive -Leaf)"
        $results[$t.Name] = 'ok'
    }
    catch [System.Management.Automation.Remoting.PSRemotingTransportException] {
        $failed += $t.Name
        Write-Log "Cannot reach $($t.Name): $_" -Color Red
    }
    finally {
        if ($session) { Remove-PSSession $session }
    }
}

$summary = @"
Deployed: $($results.Count) of $($targets.Count)
Failed:   $($failed -join ', ')
Escaped: `$notAVariable and a `"quote`"
"@
Write-Output $summary

$template = @'
No $expansion in here: $(nothing)
'@

$ComputerName | Where-Object { $_ -like 'web*' -and $_ -notmatch '^test' } |
    ForEach-Object { "{0,-10} {1}" -f $_, $results[$_] } |
    Sort-Object -Descending

:outer foreach ($i in 1..3) {
    switch -Regex ($i) {
        '^1$' { continue outer }
        default { Write-Verbose "value $i" }
    }
}
exit ($failed.Count -eq 0 ? 0 : 1)
